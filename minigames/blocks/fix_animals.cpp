/*
 * Counts placed parts and remembers which have landed, so that an animal calls when its head and
 * body are both down, in either order. Score and flags are separate: the win depends on the count
 * alone.
 */
#include "minigames/blocks/fix_animals.h"

void FixAnimals::bind(zb::Binder<FixAnimals>& b) {
    b.field("soundfx", &FixAnimals::soundfx);
    b.field("score", &FixAnimals::score);
    b.field("cowBody", &FixAnimals::cowBody);
    b.field("cowHead", &FixAnimals::cowHead);
    b.field("dogBody", &FixAnimals::dogBody);
    b.field("dogHead", &FixAnimals::dogHead);
    b.op("CorrectMatch", &FixAnimals::CorrectMatch);
    b.op("HitSound", &FixAnimals::HitSound);
}

void FixAnimals::CorrectMatch(const std::string& id) {
    ++score;
    feedback().chime();
    feedback().fireworks();
    if (id == "dhead") dogHead = true;
    else if (id == "dbody") dogBody = true;
    else if (id == "chead") cowHead = true;
    else if (id == "cbody") cowBody = true;
    // Clearing the body flag keeps each animal's call to the moment its second part lands.
    if (cowBody && cowHead) {
        playOver(soundfx, "SoundFx/cow");
        cowBody = false;
    }
    if (dogBody && dogHead) {
        playOver(soundfx, "SoundFx/dog");
        dogBody = false;
    }
    if (score == kTarget) feedback().win(0);
    else if (score < kTarget) feedback().point(kPraiseDelay);
}

void FixAnimals::HitSound() {
    if (auto* fx = soundfx.get()) fx->play();
}
