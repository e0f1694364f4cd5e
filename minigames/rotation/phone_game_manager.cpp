/*
 * Asks for numbers on a display and checks each pressed key against it. The display text is itself
 * the record of what is asked: show writes it, and shown feeds the hint, the key check and the
 * narration. A right key goes from CheckForMatch to CheckScore, which ticks, counts and speaks,
 * then shows the next number or starts the ring. GameEnd follows the ring after a delay and
 * declares the win.
 */
#include "minigames/rotation/phone_game_manager.h"
#include "minigames/rotation/phone_game_button.h"

#include "framework/take_random.h"

void PhoneGame_Manager::bind(zb::Binder<PhoneGame_Manager>& b) {
    b.field("targetScore", &PhoneGame_Manager::targetScore);
    b.field("score", &PhoneGame_Manager::score);
    b.field("numbers", &PhoneGame_Manager::numbers);
    b.field("numDisplay", &PhoneGame_Manager::numDisplay);
    b.field("soundfx", &PhoneGame_Manager::soundfx);
    b.field("narration", &PhoneGame_Manager::narration);
    b.field("ticks", &PhoneGame_Manager::ticks);
    b.field("phoneShake", &PhoneGame_Manager::phoneShake);
    b.op("CheckForMatch", &PhoneGame_Manager::CheckForMatch);
    b.op("CheckScore", &PhoneGame_Manager::CheckScore);
    b.op("PlayNarration", &PhoneGame_Manager::PlayNarration);
    b.op("GameEnd", &PhoneGame_Manager::GameEnd);
}

void PhoneGame_Manager::started() {
    hint().answerWhere<PhoneGame_button>([this](PhoneGame_button& k) { return std::to_string(k.id) == shown(); });
    // A short list is logged but does not stop the game: with 4 ticks, the fifth and sixth right
    // keys still count, and the bounds test in CheckScore skips their marks.
    if (static_cast<int>(ticks.size()) < targetScore)
        engine().log().error("PhoneGame_Manager on '" + object()->path() + "' in scene '" + engine().sceneName() +
                             "': ticks holds " + std::to_string(ticks.size()) + " marks; it needs " +
                             std::to_string(targetScore));
    numbers.clear();
    for (int n = 1; n <= 9; ++n) numbers.push_back(n);
    show(GenerateRanNum());
}

std::string PhoneGame_Manager::GenerateRanNum() {
    int n = 0;
    if (!takeRandom(engine().random(), numbers, n)) {
        engine().log().error("PhoneGame_Manager: no number left to ask for");
        return {};
    }
    return std::to_string(n);
}

void PhoneGame_Manager::CheckForMatch(int id) {
    if (std::to_string(id) == shown()) CheckScore();
    else feedback().wrong();
}

void PhoneGame_Manager::CheckScore() {
    // score is used as the index before it is raised, so the first right key lights ticks[0].
    if (score >= 0 && score < static_cast<int>(ticks.size())) {
        if (auto* tick = ticks[static_cast<size_t>(score)].get()) tick->setActive(true);
    }
    ++score;
    feedback().fireworks();
    if (auto* s = soundfx.get()) s->play();
    // Must come before show, since it speaks whatever number the display still holds.
    PlayNarration();
    if (score == targetScore) {
        if (auto* shake = phoneShake.get()) {
            // Taken before the shake starts moving the phone, so that GameEnd can put it back.
            if (zb::Object* phone = shaken(*shake)) restRotation_ = phone->localRotation();
            shake->playForward();
        }
        playOver(soundfx, "SoundFx/phone-ring");
        // The text has to match the name GameEnd is bound under in bind.
        callLater("GameEnd", kRingSeconds);
        // A blank display equals no key's number, so further presses cannot reach CheckScore
        // through CheckForMatch.
        show("");
        return;
    }
    show(GenerateRanNum());
}

void PhoneGame_Manager::PlayNarration() { playOver(narration, "Lines/Numbers/" + shown()); }

void PhoneGame_Manager::GameEnd() {
    if (auto* shake = phoneShake.get()) {
        // The shake stops wherever it is; the phone stands as it stood before the ring.
        shake->setEnabled(false);
        if (zb::Object* phone = shaken(*shake)) phone->setLocalRotation(restRotation_);
    }
    feedback().win(0);
}

zb::Object* PhoneGame_Manager::shaken(zb::RotationTween& shake) {
    // Falls back to the tween's own object when no target is set. Saving and restoring the
    // rotation both go through here, so they pick the object by the same rule.
    return shake.target.get() ? shake.target.get() : shake.object();
}

std::string PhoneGame_Manager::shown() const {
    auto* label = numDisplay.get();
    return label ? label->text() : std::string();
}

void PhoneGame_Manager::show(const std::string& text) {
    feedback().asking(text);
    if (auto* label = numDisplay.get()) label->setText(text);
}
