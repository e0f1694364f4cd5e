// Skating pairs: sixteen skates in a grid, a left and a right one in each of eight colours. Two
// picks of one colour (a left and a right skate) are a pair and burst away; any other two picks
// are wrong and clear the selection. Eight pairs win.
#pragma once
#include <string>
#include <vector>

#include "framework/minigame.h"
#include "platform/audio/audio_source.h"
#include "platform/core/handle.h"
#include "platform/ui/picture.h"

class Skate_Manager : public MiniGame {
public:
    static void bind(zb::Binder<Skate_Manager>& b);

    zb::Weak<zb::Object> L_orange, R_orange;       // scene; nothing reads them
    std::vector<zb::Weak<zb::Picture>> highlight;  // one frame a grid cell, 16 (scene)
    std::string highlightTexture;                  // picture path of a selected cell's frame (scene)
    std::string slot1;                             // colour of the picked left skate, "" for none
    std::string slot2;                             // colour of the picked right skate, "" for none
    zb::Weak<zb::AudioSource> soundfx;             // the pick sound (scene)
    int score = 0;                                 // pairs found

    static constexpr int kPairs = 8;
    static constexpr float kWinDelay = 0.7f;

    void L_Orange();
    void R_Orange();
    void L_Red();
    void R_Red();
    void L_Green();
    void R_Green();
    void L_Violet();
    void R_Violet();
    void L_Blue();
    void R_Blue();
    void L_Pink();
    void R_Pink();
    void L_Yellow();
    void R_Yellow();
    void L_Brown();
    void R_Brown();

    void CheckIfMatch();
    void RemoveGridHighlight();
    void EndGame();
    // Fills slot1 (left) or slot2 with the colour when that slot is empty.
    void FillSlot(const std::string& color, bool left);

    int itemsSelected() const { return itemsSelected_; }

private:
    void pickLeft(const std::string& color, int cell);
    void pickRight(const std::string& color, int cell);
    void showHighlight(int cell);
    zb::Vec3 fingerPoint();

    int itemsSelected_ = 0;  // picks since the last reset, 0 to 2
    zb::Vec3 fingerPos_L, fingerPos_R;
};
