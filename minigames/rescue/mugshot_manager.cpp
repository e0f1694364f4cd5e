/*
 * Counts animals put in place and flashes the camera for each. CorrectMatch praises the drop
 * itself instead of using praiseOrWin, and on the target drop also schedules EndGame, which asks
 * for the win. CameraFlash turns the animal's id into the matching tween and does not touch the
 * score.
 */
#include "minigames/rescue/mugshot_manager.h"

#include "minigames/rescue/rescue_feedback.h"

void Mugshot_Manager::bind(zb::Binder<Mugshot_Manager>& b) {
    b.field("score", &Mugshot_Manager::score);
    b.field("targetScore", &Mugshot_Manager::targetScore);
    b.field("soundfx", &Mugshot_Manager::soundfx);
    TwoLevelGame::bindLevel(b);
    b.field("croc_a", &Mugshot_Manager::croc_a);
    b.field("dino_a", &Mugshot_Manager::dino_a);
    b.field("dino_trex_a", &Mugshot_Manager::dino_trex_a);
    b.field("dino_red_a", &Mugshot_Manager::dino_red_a);
    b.field("rabbit_a", &Mugshot_Manager::rabbit_a);
    b.field("zebra_a", &Mugshot_Manager::zebra_a);
    b.op("CorrectMatch", &Mugshot_Manager::CorrectMatch);
    b.op("CameraFlash", &Mugshot_Manager::CameraFlash);
    b.op("EndGame", &Mugshot_Manager::EndGame);
}

void Mugshot_Manager::started() { targetScore = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void Mugshot_Manager::CorrectMatch(const std::string& id) {
    ++score;
    feedback().right();
    feedback().point();  // every photo is praised, the last one too
    if (auto* s = soundfx.get()) s->play();
    // Equality schedules the ending once: on easy the fourth photo does, and a fifth would be
    // praised without a second win.
    if (score == targetScore) callLater("EndGame", kEndDelay);
    CameraFlash(id);
}

void Mugshot_Manager::CameraFlash(const std::string& id) {
    // The ids differ from the field names, as with "dinoRed" for dino_red_a. The table holds
    // pointers to the fields, so a handle is resolved only for the animal that matches.
    const std::pair<const char*, zb::Weak<zb::AlphaTween>*> flashes[] = {{"rabbit", &rabbit_a},    {"zebra", &zebra_a},
                                                                         {"dinoRed", &dino_red_a}, {"dino", &dino_a},
                                                                         {"croc", &croc_a},        {"trex", &dino_trex_a}};
    for (auto& [animal, flash] : flashes) {
        if (id != animal) continue;
        if (auto* tween = flash->get()) tween->setEnabled(true);
        return;
    }
}

void Mugshot_Manager::EndGame() { feedback().win(0); }
