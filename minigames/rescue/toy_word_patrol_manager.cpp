#include "minigames/rescue/toy_word_patrol_manager.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

void ToyWord_Patrol_Manager::bind(zb::Binder<ToyWord_Patrol_Manager>& b) {
    b.field("targetScore", &ToyWord_Patrol_Manager::targetScore);
    b.field("score", &ToyWord_Patrol_Manager::score);
    b.field("isToyWords2", &ToyWord_Patrol_Manager::isToyWords2);
    b.field("winningWord", &ToyWord_Patrol_Manager::winningWord);
    b.field("narration", &ToyWord_Patrol_Manager::narration);
    b.field("soundfx", &ToyWord_Patrol_Manager::soundfx);
    b.op("LoadToy", &ToyWord_Patrol_Manager::LoadToy);
    b.op("CorrectMatch", &ToyWord_Patrol_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &ToyWord_Patrol_Manager::AudioWhenDragged);
}

void ToyWord_Patrol_Manager::started() {
    if (isToyWords2) {
        // "chicken" has seven letters; its template shows one already in place, so six are dropped.
        int pick = engine().random().range(1, 5);
        if (pick == 1) {
            // LoadToy leaves targetScore alone, so each branch sets it to suit its own word.
            LoadToy("tank");
            targetScore = 4;
        } else if (pick == 2) {
            LoadToy("lion");
            targetScore = 4;
        } else {
            // Picks 3 and 4 both land here, so chicken has two of the four picks.
            LoadToy("chicken");
            targetScore = 6;
        }
        return;
    }
    LoadToy(engine().random().range(1, 3) == 1 ? "frog" : "moon");
    targetScore = 4;
}

void ToyWord_Patrol_Manager::LoadToy(const std::string& toy) {
    zb::Object* root = engine().findByName("UI Root");
    if (!root) engine().log().error("ToyWord_Patrol_Manager: no object named \"UI Root\"; the toy is placed at the top");
    const std::string path = "Games/ToyWords_Patrol/" + toy;
    // Without the root the toy is still created, just with no parent given.
    if (root) engine().instantiateUnder(path, root);
    else engine().instantiate(path);
    winningWord = toy;
    if (auto* s = soundfx.get()) s->setClip("Lines/Games/word_" + toy);
}

void ToyWord_Patrol_Manager::CorrectMatch() {
    ++score;
    feedback().fireworks();
    if (score == targetScore) {
        if (auto* s = soundfx.get()) s->play();  // the whole word; no chime on the last letter
        feedback().win(kWinDelay);
        return;
    }
    feedback().point();
    feedback().chime();
}

void ToyWord_Patrol_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Alphabet/" + id); }
