/*
 * Picks a toy, places it in the scene and counts placed letters until the word is full. started
 * chooses from one of two sets by isToyWords2 and sets targetScore to the length of the word.
 * LoadToy keeps the name in Winningtoy, which CorrectMatch needs for the last spoken line.
 */
#include "minigames/rotation/toy_word_manager.h"

#include "platform/core/engine.h"

void ToyWord_Manager::bind(zb::Binder<ToyWord_Manager>& b) {
    b.field("targetScore", &ToyWord_Manager::targetScore);
    b.field("score", &ToyWord_Manager::score);
    b.field("isToyWords2", &ToyWord_Manager::isToyWords2);
    b.field("Winningtoy", &ToyWord_Manager::Winningtoy);
    b.field("narration", &ToyWord_Manager::narration);
    b.op("LoadToy", &ToyWord_Manager::LoadToy);
    b.op("CorrectMatch", &ToyWord_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &ToyWord_Manager::AudioWhenDragged);
}

void ToyWord_Manager::started() {
    if (!isToyWords2) {
        // The upper bound is left out, so pick is 1 or 2: Bus with 3 letters or Train with 5.
        int pick = engine().random().range(1, 3);
        if (pick == 1) {
            LoadToy("Bus");
            targetScore = 3;
        } else {
            LoadToy("Train");
            targetScore = 5;
        }
        return;
    }
    static const char* const kToys[] = {"Dog", "Cat", "Car"};
    int pick = engine().random().range(1, 4);
    LoadToy(kToys[pick - 1]);
    // One target serves the whole set because each of the three names has three letters; a longer
    // word would need its own.
    targetScore = 3;
}

void ToyWord_Manager::LoadToy(const std::string& toy) {
    zb::Object* root = engine().findByName("UI Root");
    if (!root) engine().log().error("ToyWord_Manager: no object named \"UI Root\"; the toy is placed at the top");
    const std::string path = "Games/ToyWords/" + toy;
    if (root) engine().instantiateUnder(path, root);
    else engine().instantiate(path);
    // The same spelling names the toy under "Games/ToyWords/" and its clip under "Lines/Misc/", so
    // a new toy needs both.
    Winningtoy = toy;
}

void ToyWord_Manager::CorrectMatch() {
    ++score;
    feedback().fireworks();
    if (score == targetScore) {
        playOver(narration, "Lines/Misc/" + Winningtoy);
        feedback().win(0.8f);
        return;
    }
    feedback().point();
    feedback().chime();
}

void ToyWord_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Alphabet/" + id); }
