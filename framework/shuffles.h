// The draws the quiz and tap games share: shuffling a list, placing a game's own objects on a
// shuffled set of positions, and filling number answers (the right one first, then others).
#pragma once
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/random.h"

// Fisher-Yates on the engine's generator, so a seeded run shuffles the same way every time.
template <class T>
void shuffleList(zb::Random& random, std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        int j = random.range(0, i + 1);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// Moves each object to one of the positions, each position used once, in a shuffled order.
// Objects beyond the positions keep their place; a null object is skipped.
void placeShuffled(zb::Random& random, const std::vector<zb::Object*>& objects, std::vector<zb::Vec3> positions);

// `count` different numbers from lo to hi (both included) with `answer` first; the others in a
// random order. Fewer when the range holds fewer numbers.
std::vector<int> numberChoices(zb::Random& random, int answer, int count = 4, int lo = 1, int hi = 10);
