/*
 * Deals positions to objects and builds answer lists, with all the chance coming from the
 * generator passed in.
 */
#include "framework/shuffles.h"

#include <algorithm>

#include "framework/take_random.h"

// positions is a copy, so the caller's list keeps its order.
void placeShuffled(zb::Random& random, const std::vector<zb::Object*>& objects, std::vector<zb::Vec3> positions) {
    shuffleList(random, positions);
    size_t n = std::min(objects.size(), positions.size());
    for (size_t i = 0; i < n; ++i)
        if (objects[i]) objects[i]->setLocalPosition(positions[i]);
}

std::vector<int> numberChoices(zb::Random& random, int answer, int count, int lo, int hi) {
    std::vector<int> pile;
    for (int n = lo; n <= hi; ++n)
        if (n != answer) pile.push_back(n);
    // With answer 3, count 4 and 1 to 10, the pile holds nine numbers and three are drawn after
    // the 3.
    std::vector<int> out = {answer};
    int drawn = 0;
    while (static_cast<int>(out.size()) < count && takeRandom(random, pile, drawn)) out.push_back(drawn);
    return out;
}
