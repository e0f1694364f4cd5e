/*
 * Checks a tapped block's colour against the one the manager asks for, and lets only a matching
 * block crack, score and vanish.
 */
#include "minigames/blocks/block_tap_color.h"

#include "minigames/blocks/break_by_color_manager.h"
#include "platform/core/object.h"

void BlockTapColor::bind(zb::Binder<BlockTapColor>& b) {
    b.inherit<BreakableBlock>();
    b.field("managerRef", &BlockTapColor::managerRef);
    b.field("id", &BlockTapColor::id);
    b.field("particles", &BlockTapColor::particles);
    b.op("BlockTappedButton", &BlockTapColor::BlockTappedButton);
}

void BlockTapColor::started() {
    BreakableBlock::started();
    managerRef = MiniGame::manager<BreakByColor_Manager>(engine());
}

void BlockTapColor::BlockTappedButton() {
    BreakByColor_Manager* m = managerRef.get();
    if (!m) return;
    if (id != m->winningColour) {
        // The hint looks up winningColour when it is asked, so it follows a change of the colour.
        m->hint().answerIs(&BlockTapColor::id, [m] { return m->winningColour; });
        m->feedback().wrong();
        return;
    }
    // Until the tap that breaks the block, crack returns false and nothing is scored.
    if (!crack(m->soundfx, particles)) return;
    m->ScoredAPoint(id);
    object()->destroy();
}
