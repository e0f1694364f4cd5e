// Draws one element of a list at random and removes it: the "take a card from the pile" draw
// of the tap games. An empty list gives nothing.
#pragma once
#include <vector>

#include "platform/core/random.h"

// Moves a uniformly drawn element of `from` into `out`; false when `from` is empty.
template <class T>
bool takeRandom(zb::Random& random, std::vector<T>& from, T& out) {
    if (from.empty()) return false;
    int i = random.range(0, static_cast<int>(from.size()));
    out = from[static_cast<size_t>(i)];
    from.erase(from.begin() + i);
    return true;
}
