#include "minigames/doctor/camp_fire_manager.h"

namespace {

constexpr float kChimeDelay = 0.01f;
constexpr float kPraiseDelay = 0.5f;
constexpr float kWinDelay = 1.4f;
constexpr float kFireOutDelay = 1.2f;

}  // namespace

void CampFire_Manager::bind(zb::Binder<CampFire_Manager>& b) {
    b.field("score", &CampFire_Manager::score);
    b.field("scoreText", &CampFire_Manager::scoreText);
    b.field("soundFx", &CampFire_Manager::soundFx);
    b.field("userMessage", &CampFire_Manager::userMessage);
    b.field("fire", &CampFire_Manager::fire);
    b.op("CorrectMatch", &CampFire_Manager::CorrectMatch);
    b.op("StopFire", &CampFire_Manager::StopFire);
}

void CampFire_Manager::started() {
    logsRequired_ = engine().random().range(kFewest, kMost + 1);
    if (auto* l = userMessage.get()) l->setText("Add " + std::to_string(logsRequired_) + " LOGS To The Fire");
}

void CampFire_Manager::CorrectMatch() {
    ++score;
    if (auto* l = scoreText.get()) l->setText("Logs added: " + std::to_string(score));
    if (auto* s = soundFx.get()) s->play();
    addFireworks();
    appLater("MagicSoundFx", kChimeDelay);
    appLater("UserScoredAPoint", kPraiseDelay);
    if (score == logsRequired_) {
        askForWin(kWinDelay, "WinDanceWren");
        callLater("StopFire", kFireOutDelay);
    }
}

void CampFire_Manager::StopFire() {
    if (zb::Object* f = fire.get()) f->setActive(false);
}
