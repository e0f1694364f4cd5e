// One block of the block-breaking game: three taps break it, and the broken block scores.
#pragma once
#include <string>

#include "minigames/blocks/breakable_block.h"

class BreakBlock_Manager;

class BlockTapped : public BreakableBlock {
public:
    static void bind(zb::Binder<BlockTapped>& b);

    zb::Weak<BreakBlock_Manager> managerRef;  // found when the scene starts
    std::string id;                           // the block's colour name (scene)
    zb::Weak<zb::Object> particles;           // the block's dust burst (scene)

    void started() override;
    // Bound to the block's button.
    void BlockTappedButton();
};
