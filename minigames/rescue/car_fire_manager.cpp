/*
 * Each correct drop puts out one fire, sets that car driving and counts toward the win.
 * CorrectMatch passes the colour id to driveAway, which finds the scene objects of that colour,
 * then raises score and leaves the choice between praise and win to praiseOrWin. The target is set
 * once in started from the level, so score is the state that moves during play. AudioWhenDragged
 * stands apart: it speaks a colour and counts nothing.
 */
#include "minigames/rescue/car_fire_manager.h"

#include "minigames/rescue/rescue_feedback.h"
#include "platform/core/object.h"

void CarFire_Manager::bind(zb::Binder<CarFire_Manager>& b) {
    b.field("redFire", &CarFire_Manager::redFire);
    b.field("redCarAnimator", &CarFire_Manager::redCarAnimator);
    b.field("blueFire", &CarFire_Manager::blueFire);
    b.field("blueCarAnimator", &CarFire_Manager::blueCarAnimator);
    b.field("greenFire", &CarFire_Manager::greenFire);
    b.field("greenCarAnimator", &CarFire_Manager::greenCarAnimator);
    b.field("yellowFire", &CarFire_Manager::yellowFire);
    b.field("yellowCarAnimator", &CarFire_Manager::yellowCarAnimator);
    b.field("pinkFire", &CarFire_Manager::pinkFire);
    b.field("pinkCarAnimator", &CarFire_Manager::pinkCarAnimator);
    b.field("purpleFire", &CarFire_Manager::purpleFire);
    b.field("purpleCarAnimator", &CarFire_Manager::purpleCarAnimator);
    b.field("narration", &CarFire_Manager::narration);
    b.field("soundfx", &CarFire_Manager::soundfx);
    b.field("EngineSound", &CarFire_Manager::EngineSound);
    b.field("score", &CarFire_Manager::score);
    b.field("winningNumber", &CarFire_Manager::winningNumber);
    TwoLevelGame::bindLevel(b);
    b.op("CorrectMatch", &CarFire_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &CarFire_Manager::AudioWhenDragged);
    b.op("EngineSounds", &CarFire_Manager::EngineSounds);
}

void CarFire_Manager::started() { winningNumber = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void CarFire_Manager::CorrectMatch(const std::string& id) {
    EngineSounds();
    driveAway(id);
    ++score;
    feedback().fireworks();
    if (auto* s = soundfx.get()) s->play();
    feedback().chime();
    // The score is raised before this test because the win needs equality: on easy, drops one and
    // two are praised at once, and the third compares 3 with 3 and wins.
    praiseOrWin(*this, score, winningNumber, {0.0f, kWinDelay});
}

void CarFire_Manager::driveAway(const std::string& id) {
    struct Car {
        const char* colour;
        // References, so the table below reads the manager's own handles instead of copies.
        zb::Weak<zb::Object>& fire;
        zb::Weak<zb::Animator>& drive;
    };
    const Car cars[] = {{"red", redFire, redCarAnimator},       {"blue", blueFire, blueCarAnimator},
                        {"green", greenFire, greenCarAnimator}, {"yellow", yellowFire, yellowCarAnimator},
                        {"pink", pinkFire, pinkCarAnimator},    {"purple", purpleFire, purpleCarAnimator}};
    for (const Car& car : cars) {
        if (id != car.colour) continue;
        // Fire and drive are checked separately, so if one is gone the other still does its part.
        if (auto* fire = car.fire.get()) fire->setActive(false);
        if (auto* drive = car.drive.get()) drive->setEnabled(true);
        return;
    }
}

void CarFire_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Colors/" + id); }

void CarFire_Manager::EngineSounds() { playOver(EngineSound, "SoundFx/engineWithHorn"); }
