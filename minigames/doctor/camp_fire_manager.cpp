/*
 * Asks for a random number of logs and turns each accepted one into a larger flame. CorrectMatch
 * counts and sets just the goal wanted_; step moves size_ towards it frame by frame. started
 * records the fire's position and height while it is still at scale 1, because step works out each
 * new position from those values.
 */
#include "minigames/doctor/camp_fire_manager.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/ui/picture.h"

namespace {

constexpr float kChimeDelay = 0.01f;
constexpr float kPraiseDelay = 0.5f;
constexpr float kWinDelay = 1.4f;
constexpr float kBlazeDelay = 1.2f;
constexpr float kGrowthPerSecond = 1.2f;  // scale units a second
constexpr CountingTask kTask{"Lines/UserMessages/Count/CampFire_1", "Lines/UserMessages/Count/CampFire_2"};

}  // namespace

void CampFire_Manager::bind(zb::Binder<CampFire_Manager>& b) {
    b.field("score", &CampFire_Manager::score);
    b.field("scoreText", &CampFire_Manager::scoreText);
    b.field("soundFx", &CampFire_Manager::soundFx);
    b.field("userMessage", &CampFire_Manager::userMessage);
    b.field("fire", &CampFire_Manager::fire);
    b.field("narration", &CampFire_Manager::narration);
    b.op("CorrectMatch", &CampFire_Manager::CorrectMatch);
    b.op("PlayUserMessage", &CampFire_Manager::PlayUserMessage);
    b.op("StopFire", &CampFire_Manager::StopFire);
    b.op("FireBlazes", &CampFire_Manager::FireBlazes);
}

void CampFire_Manager::started() {
    logsRequired_ = engine().random().range(kFewest, kMost + 1);
    if (auto* l = userMessage.get()) l->setText("Add " + std::to_string(logsRequired_) + " LOGS To The Fire");
    PlayUserMessage();
    if (zb::Object* f = fire.get()) {
        foot_ = f->localPosition();
        if (auto* p = f->get<zb::Picture>()) height_ = p->shownHeight();
    }
}

void CampFire_Manager::PlayUserMessage() {
    stopRoutines();
    feedback().asking(std::to_string(logsRequired_));
    startRoutine(sayCountingTask(narration, kTask, logsRequired_));
}

void CampFire_Manager::CorrectMatch() {
    if (score >= logsRequired_) return;
    ++score;
    if (auto* l = scoreText.get()) l->setText("Logs added: " + std::to_string(score));
    if (auto* s = soundFx.get()) s->play();
    feedback().fireworks();
    feedback().chime(kChimeDelay);
    feedback().point(kPraiseDelay);
    // Growth is spread over the logs asked for: with 4 asked, the second log gives 1 + 0.35 * 2 /
    // 4 = 1.175 and the fourth 1.35. The guard at the top also rules out a division by zero, as it
    // returns when logsRequired_ is 0.
    wanted_ = 1 + (kAllLogs - 1) * static_cast<float>(score) / static_cast<float>(logsRequired_);
    if (score == logsRequired_) {
        feedback().win(kWinDelay, "WinDanceWren");
        callLater("FireBlazes", kBlazeDelay);
    }
}

void CampFire_Manager::FireBlazes() { wanted_ = kBiggest; }

void CampFire_Manager::step(float dt) {
    zb::Object* f = fire.get();
    if (!f || size_ == wanted_) return;
    // std::min lands size_ exactly on wanted_, which lets the equality test above end the growth.
    // A wanted_ below size_ would be taken in one step, not gradually.
    size_ = std::min(wanted_, size_ + kGrowthPerSecond * dt);
    f->setLocalScale({size_, size_, 1});
    // Moving up by half the added height keeps the foot still: at height 100 and scale 1.35 the
    // shift is 0.35 * 100 / 2 = 17.5. Without a picture height_ stays 0 and the position does not
    // change.
    f->setLocalPosition({foot_.x, foot_.y + (size_ - 1) * height_ / 2, foot_.z});
}

void CampFire_Manager::StopFire() {
    if (zb::Object* f = fire.get()) f->setActive(false);
}
