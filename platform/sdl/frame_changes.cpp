// The pieces of two frames matched, and where they differ marked (see frame_changes.h).
#include "platform/sdl/frame_changes.h"

namespace zb::sdl {

namespace {
constexpr int kLookAhead = 8;  // items added or gone between two frames matched around
}

void markChanges(const std::vector<DrawPiece>& was, const std::vector<Footprint>& wasFootprints,
                 const std::vector<DrawPiece>& now, const std::vector<Footprint>& nowFootprints, DamageTiles& tiles,
                 std::vector<Uint8>& steady) {
    auto markWas = [&](size_t k) { tiles.mark(was[k], wasFootprints[k]); };
    auto markNow = [&](size_t k) { tiles.mark(now[k], nowFootprints[k]); };
    size_t i = 0, j = 0;
    while (i < was.size() && j < now.size()) {
        if (was[i] == now[j]) {
            steady[j] = 1;
            ++i, ++j;
            continue;
        }
        // An item gone (was[i] .. matched further on in now) or added (now[j] ...).
        size_t gone = 0, added = 0;
        for (size_t d = 1; d <= size_t(kLookAhead) && !gone && !added; ++d) {
            if (i + d < was.size() && was[i + d] == now[j]) gone = d;
            else if (j + d < now.size() && was[i] == now[j + d]) added = d;
        }
        if (gone) {
            for (size_t k = 0; k < gone; ++k) markWas(i + k);
            i += gone;
            steady[j] = 1;
            ++i, ++j;
        } else if (added) {
            for (size_t k = 0; k < added; ++k) markNow(j + k);
            j += added;
            steady[j] = 1;
            ++i, ++j;
        } else {
            markWas(i++);
            markNow(j++);
        }
    }
    for (; i < was.size(); ++i) markWas(i);
    for (; j < now.size(); ++j) markNow(j);
}

}  // namespace zb::sdl
