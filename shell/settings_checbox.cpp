#include "shell/settings_checbox.h"

#include "platform/core/engine.h"
#include "framework/difficulty.h"

void Settings_Checbox::bind(zb::Binder<Settings_Checbox>& b) {
    b.field("normal", &Settings_Checbox::normal).field("easy", &Settings_Checbox::easy);
    b.op("onCheckboxNormalState", &Settings_Checbox::onCheckboxNormalState)
        .op("onCheckboxEasyState", &Settings_Checbox::onCheckboxEasyState);
}

void Settings_Checbox::started() {
    auto& e = engine();
    // The level the games play: easy only when "easy" is stored.
    bool isNormal = !difficulty::easyChosen(e.preferences());
    zb::Toggle* shown = isNormal ? normal.get() : easy.get();
    if (!shown) {
        e.log().error(std::string("settings: the ") + (isNormal ? "normal" : "easy") + " toggle is missing");
        return;
    }
    // Opening the page does not choose for anyone: "normal" shows on when nothing is stored,
    // as the games play then, and stays unstored until a toggle is switched on.
    showing_ = true;
    shown->setValue(true);
    showing_ = false;
}

void Settings_Checbox::onCheckboxNormalState() {
    if (showing_) return;
    if (auto* t = normal.get(); t && t->value())
        engine().preferences().setString(difficulty::kPreference, difficulty::kNormal);
}

void Settings_Checbox::onCheckboxEasyState() {
    if (showing_) return;
    if (auto* t = easy.get(); t && t->value()) engine().preferences().setString(difficulty::kPreference, difficulty::kEasy);
}
