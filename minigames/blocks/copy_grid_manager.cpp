/*
 * Keeps a row of five slots filled with blocks in colours drawn at random from blockColors, until
 * the nine colours run out. CreateABlock marks a slot as taken and writes its number into the
 * block's SlotID; CorrectMatch reads that number back to free the slot, then asks for one more
 * block.
 */
#include "minigames/blocks/copy_grid_manager.h"

#include "framework/take_random.h"
#include "minigames/blocks/slot_id.h"
#include "platform/core/object.h"

void CopyGrid_Manager::bind(zb::Binder<CopyGrid_Manager>& b) {
    b.field("blockColors", &CopyGrid_Manager::blockColors);
    b.field("soundfx", &CopyGrid_Manager::soundfx);
    b.field("slot1", &CopyGrid_Manager::slot1);
    b.field("slot2", &CopyGrid_Manager::slot2);
    b.field("slot3", &CopyGrid_Manager::slot3);
    b.field("slot4", &CopyGrid_Manager::slot4);
    b.field("slot5", &CopyGrid_Manager::slot5);
    b.field("score", &CopyGrid_Manager::score);
    b.op("CreateABlock", &CopyGrid_Manager::CreateABlock);
    b.op("CorrectMatch", &CopyGrid_Manager::CorrectMatch);
}

void CopyGrid_Manager::started() {
    blockColors = {"violet", "white", "yellow", "orange", "black", "pink", "green", "blue", "red"};
    CreateABlock(kFirstOffer);
}

// Slots count from 1; a number outside 1 to 5 gives null, which CorrectMatch tests before writing.
bool* CopyGrid_Manager::slotFlag(int slot) {
    bool* flags[] = {&slot1, &slot2, &slot3, &slot4, &slot5};
    return slot >= 1 && slot <= 5 ? flags[slot - 1] : nullptr;
}

void CopyGrid_Manager::CreateABlock(int blocksToGenerate) {
    zb::Object* root = engine().findByName("UI Root");
    // After the first five offers four colours remain, so the fifth to eighth correct drops find
    // the list empty and add nothing.
    for (int n = 0; n < blocksToGenerate && !blockColors.empty(); ++n) {
        int slot = 1;
        while (slot <= 5 && *slotFlag(slot)) ++slot;
        // Checked before a colour is drawn, so a full row costs no colour.
        if (slot > 5) {
            engine().log().warn("CopyGrid_Manager: every slot is taken; no block offered");
            return;
        }
        std::string colour;
        takeRandom(engine().random(), blockColors, colour);
        zb::Object* block = engine().instantiateUnder(kTemplateFolder + std::string("flat_") + colour, root);
        if (!block) continue;  // a missing template shows nothing; the colour is used up
        // With slots 1, 2 and 4 taken the search stops at 3, which gives kSlotX[2], 26.
        block->setLocalPosition({kSlotX[static_cast<size_t>(slot - 1)], kSlotY, 0});
        *slotFlag(slot) = true;
        if (auto* id = block->get<SlotID>()) id->slot = slot;
        else engine().log().warn("CopyGrid_Manager: block '" + colour + "' has no SlotID");
    }
}

void CopyGrid_Manager::CorrectMatch(zb::Object* itemObject) {
    ++score;
    // The slot has to be freed before CreateABlock(1) below, or that call would still see it as
    // taken.
    if (auto* id = itemObject ? itemObject->get<SlotID>() : nullptr)
        if (bool* flag = slotFlag(id->slot)) *flag = false;
    feedback().fireworks();
    if (auto* fx = soundfx.get()) fx->play();
    feedback().chime();
    if (score == kTarget) {
        feedback().win(kWinDelay);
        return;
    }
    if (score > kTarget) return;
    feedback().point();
    CreateABlock(1);
}
