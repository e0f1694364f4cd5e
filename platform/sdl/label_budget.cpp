// Labels rendered within a time budget (see label_budget.h).
#include "platform/sdl/label_budget.h"

#include "platform/sdl/item_layout.h"

namespace zb::sdl {

// Cached labels are passed over before the clock is read, so they use up no turn. The budget, in
// counter ticks, is checked before a label is rendered and not during it, so the last one may run
// past the limit.
bool renderLabelsWithin(TextCache& texts, const DrawList& list, float scale, Uint64 ms) {
    const Uint64 start = SDL_GetPerformanceCounter(), budget = SDL_GetPerformanceFrequency() * ms / 1000;
    for (const DrawItem& item : list.items) {
        LabelAsk ask;
        if (item.texture || item.text.empty() || item.color.a <= 0 || !askLabel(item, scale, ask)) continue;
        if (texts.has(item.text, ask.px, ask.rgb, ask.wrap, item.align)) continue;
        if (SDL_GetPerformanceCounter() - start > budget) return false;
        texts.get(item.text, ask.px, ask.rgb, ask.wrap, item.align);
    }
    return true;
}

}  // namespace zb::sdl
