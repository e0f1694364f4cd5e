// One block of the colour-breaking game: blocks of the named colour break in three taps and
// score; a tap on any other block is a try-again and leaves it as it is.
#pragma once
#include <string>

#include "minigames/blocks/breakable_block.h"

class BreakByColor_Manager;

class BlockTapColor : public BreakableBlock {
public:
    static void bind(zb::Binder<BlockTapColor>& b);

    zb::Weak<BreakByColor_Manager> managerRef;  // found when the scene starts
    std::string id;                             // the block's colour name (scene)
    zb::Weak<zb::Object> particles;             // the block's dust burst (scene)

    void started() override;
    // Bound to the block's button.
    void BlockTappedButton();
};
