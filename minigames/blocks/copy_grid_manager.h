// The grid copy: the child copies a picture of nine coloured blocks by dragging each offered
// block to its place; five are offered at a time, and after each correct drop a new colour
// takes the freed slot until all nine have been offered.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"

class CopyGrid_Manager : public MiniGame {
public:
    static void bind(zb::Binder<CopyGrid_Manager>& b);

    // Fields, in declaration order.
    std::vector<std::string> blockColors;  // colours not yet offered
    zb::Weak<zb::AudioSource> soundfx;     // (scene)
    bool slot1 = false;                    // slot taken by an offered block
    bool slot2 = false;
    bool slot3 = false;
    bool slot4 = false;
    bool slot5 = false;
    int score = 0;

    static constexpr int kTarget = 9;
    static constexpr int kFirstOffer = 5;
    static constexpr float kSlotY = -398;
    static constexpr std::array<float, 5> kSlotX{-622, -292, 26, 348, 638};
    static constexpr float kWinDelay = 0.5f;
    // The template of a block: this folder followed by "flat_" and the colour.
    static constexpr const char* kTemplateFolder = "Games/GridCopy/";

    void started() override;
    // Offers up to n new blocks, each of a colour not yet offered, in the first free slots.
    void CreateABlock(int blocksToGenerate);
    // A block (with its SlotID) was dropped on its place.
    void CorrectMatch(zb::Object* itemObject);

private:
    bool* slotFlag(int slot);
};
