/*
 * Counts caught dinosaurs and gives them their sounds. A pick-up calls AudioWhenDragged, which
 * stores the colour in currentColor and plays the next cry; CorrectMatch then speaks that stored
 * colour, so the pick-up has to come first.
 */
#include "minigames/rescue/cages_manager.h"


void Cages_Manager::bind(zb::Binder<Cages_Manager>& b) {
    b.field("score", &Cages_Manager::score);
    b.field("targetScore", &Cages_Manager::targetScore);
    b.field("soundfx", &Cages_Manager::soundfx);
    b.field("narration", &Cages_Manager::narration);
    b.field("currentColor", &Cages_Manager::currentColor);
    TwoLevelGame::bindLevel(b);
    b.field("ranNum", &Cages_Manager::ranNum);
    b.op("CorrectMatch", &Cages_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &Cages_Manager::AudioWhenDragged);
}

// The target is 8 on normal and 6 on easy.
void Cages_Manager::started() { targetScore = levelTarget(levelNormal, kNormalTarget, kEasyTarget); }

void Cages_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    playOver(narration, "Lines/Colors/" + currentColor);
    praiseOrWin(*this, score, targetScore, kTiming);
}

void Cages_Manager::AudioWhenDragged(const std::string& id) {
    currentColor = id;
    // ranNum steps 1, 2, 3 and back to 1; the default branch serves 3 and brings any other value
    // back into the cycle.
    switch (ranNum) {
        case 1:
            playOver(soundfx, "SoundFx_Patrol/Scream_fem_1B");
            ranNum = 2;
            break;
        case 2:
            playOver(soundfx, "SoundFx_Patrol/Scream_male_3A");
            ranNum = 3;
            break;
        default:
            playOver(soundfx, "SoundFx_Patrol/Grunt_how_fem_1A");
            ranNum = 1;
            break;
    }
}
