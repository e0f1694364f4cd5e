#include "minigames/doctor/spray_cast_manager.h"

#include "framework/take_random.h"
#include "platform/core/object.h"

namespace {

const std::string kSwatches = "Games/SprayCast/swatch_";

}  // namespace

void SprayCast_Manager::bind(zb::Binder<SprayCast_Manager>& b) {
    b.field("colorList", &SprayCast_Manager::colorList);
    b.field("colorLabels", &SprayCast_Manager::colorLabels);
    b.field("winningColors", &SprayCast_Manager::winningColors);
    b.field("cast", &SprayCast_Manager::cast);
    b.field("activeColor", &SprayCast_Manager::activeColor);
    b.field("redSpray", &SprayCast_Manager::redSpray);
    b.field("blueSpray", &SprayCast_Manager::blueSpray);
    b.field("yellowSpray", &SprayCast_Manager::yellowSpray);
    b.field("greenSpray", &SprayCast_Manager::greenSpray);
    b.field("score", &SprayCast_Manager::score);
    b.field("soundfx", &SprayCast_Manager::soundfx);
    b.field("jump", &SprayCast_Manager::jump);
    b.op("Red_Spray_Pressed", &SprayCast_Manager::Red_Spray_Pressed);
    b.op("Green_Spray_Pressed", &SprayCast_Manager::Green_Spray_Pressed);
    b.op("Yellow_Spray_Pressed", &SprayCast_Manager::Yellow_Spray_Pressed);
    b.op("Blue_Spray_Pressed", &SprayCast_Manager::Blue_Spray_Pressed);
    b.op("ResetSprayPositions", &SprayCast_Manager::ResetSprayPositions);
    b.op("Cast_0_Pressed", &SprayCast_Manager::Cast_0_Pressed);
    b.op("Cast_1_Pressed", &SprayCast_Manager::Cast_1_Pressed);
    b.op("Cast_2_Pressed", &SprayCast_Manager::Cast_2_Pressed);
    b.op("Cast_3_Pressed", &SprayCast_Manager::Cast_3_Pressed);
    b.op("CheckScore", &SprayCast_Manager::CheckScore);
    b.op("EndGame", &SprayCast_Manager::EndGame);
}

SprayObjects SprayCast_Manager::sprays() const {
    return {redSpray.get(), greenSpray.get(), yellowSpray.get(), blueSpray.get()};
}

void SprayCast_Manager::started() {
    hint().answer([this]() -> zb::Object* {
        for (size_t k = 0; k < cast.size() && k < winningColors.size() && k < kCasts; ++k)
            if (!coloured_[k] && winningColors[k] == activeColor && cast[k]) return cast[k]->object();
        return nullptr;
    });
    colorList = {"Red", "Green", "Yellow", "Blue"};
    winningColors.assign(kCasts, "");
    for (size_t i = 0; i < kCasts; ++i) {
        takeRandom(engine().random(), colorList, winningColors[i]);
        if (i < colorLabels.size())
            if (auto* l = colorLabels[i].get()) {
                l->setText(winningColors[i]);
                // A splash of the colour beside the word, for a child who cannot read it yet.
                if (auto* swatch = l->object()->getInChildren<zb::Picture>())
                    swatch->setTexture(kSwatches + winningColors[i]);
            }
    }
    Red_Spray_Pressed();
}

void SprayCast_Manager::press(Spray s, const char* colour) {
    ResetSprayPositions();
    selectSpray(kCastRack, sprays(), s);
    activeColor = colour;
    feedback().asking(colour);
}

// The capitalised names serve as more than keys: they are compared with winningColors and end the
// texture paths, so Red leads to swatch_Red. Their spelling must stay the same as in colorList and
// the texture names.
void SprayCast_Manager::Red_Spray_Pressed() { press(Spray::Red, "Red"); }
void SprayCast_Manager::Green_Spray_Pressed() { press(Spray::Green, "Green"); }
void SprayCast_Manager::Yellow_Spray_Pressed() { press(Spray::Yellow, "Yellow"); }
void SprayCast_Manager::Blue_Spray_Pressed() { press(Spray::Blue, "Blue"); }
void SprayCast_Manager::ResetSprayPositions() { resetSprays(kCastRack, sprays()); }

void SprayCast_Manager::CastPressed(size_t k) {
    if (coloured_[k]) return;  // already done: neither counted again nor a wrong answer
    if (activeColor != winningColors[k]) {
        feedback().wrong();
        return;
    }
    coloured_[k] = true;
    if (k < cast.size())
        if (auto* c = cast[k].get())
            c->setTexture(std::string(k < 2 ? "Games/SprayCast/arm_" : "Games/SprayCast/foot_") + activeColor);
    CheckScore();
}

void SprayCast_Manager::CheckScore() {
    ++score;
    // Each cast before the last gets the spray sound; the last one gets the cure line instead,
    // with the jump, and the win waits for kEndDelay.
    if (score != kCasts) {
        if (auto* s = soundfx.get()) s->play();
        return;
    }
    playLine(soundfx, "SoundFx/cure");
    if (auto* j = jump.get()) j->playForward();
    callLater("EndGame", kEndDelay);
}

void SprayCast_Manager::EndGame() { feedback().win(0, "UserCompletedAMiniGame"); }
