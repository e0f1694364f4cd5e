// The remote percentage table of the weighted caller: decimal whole numbers separated by
// commas, one per slot in slot order, and the weighted pick over it. Pure, so it can be
// fuzzed and tested on its own.
#pragma once
#include <array>
#include <string>

namespace weighted {

constexpr int kSlots = 4;
using Shares = std::array<int, kSlots>;  // percent per slot

// One piece as a 32-bit signed decimal: white space around it and a leading sign allowed.
bool parsePiece(const std::string& piece, int& out);

struct TableRead {
    int stored = 0;         // slots written, from slot 0
    bool badPiece = false;  // a piece among the first kSlots was not a whole number
};
// Writes the table's values into shares in slot order; values past the last slot are ignored.
// Stops at a bad piece, keeping the slots stored before it. An empty text stores nothing.
TableRead readTable(const std::string& text, Shares& shares);

// The slot chosen by draw a (1..100): slot i when S < a <= S + shares[i], S the sum of the
// shares before it; every slot is walked, so negative shares may choose several. Calls
// choose(i) for each slot chosen.
template <class Choose>
void walkShares(const Shares& shares, int a, Choose&& choose) {
    long long sum = 0;
    for (int i = 0; i < kSlots; ++i) {
        if (sum < a && a <= sum + shares[static_cast<size_t>(i)]) choose(i);
        sum += shares[static_cast<size_t>(i)];
    }
}

}  // namespace weighted
