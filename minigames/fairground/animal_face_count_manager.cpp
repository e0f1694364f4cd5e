#include "minigames/fairground/animal_face_count_manager.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

void AnimalFaceCount_Manager::bind(zb::Binder<AnimalFaceCount_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("score", &AnimalFaceCount_Manager::score);
    b.field("soundfx", &AnimalFaceCount_Manager::soundfx);
    b.field("narration", &AnimalFaceCount_Manager::narration);
    b.field("uiroot", &AnimalFaceCount_Manager::uiroot);
    b.op("AudioWhenDragged", &AnimalFaceCount_Manager::AudioWhenDragged);
    b.op("CorrectMatch", &AnimalFaceCount_Manager::CorrectMatch);
}

void AnimalFaceCount_Manager::started() {
    // The bound is kSets + 1 because range leaves its upper end out: 1, 2 or 3 come up.
    int r = engine().random().range(1, kSets + 1);
    if (!uiroot) {
        engine().log().error("AnimalFaceCount_Manager: no uiroot for the animal-face set");
        return;
    }
    engine().instantiateUnder("Games/AnimalFaces/set_" + std::to_string(r), uiroot.get());
}

void AnimalFaceCount_Manager::AudioWhenDragged(const std::string& id) {
    static const char* const kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char* n : kNumbers)
        if (id == n) return sayWord(narration, "Lines/Numbers/" + id);
    if (id == "11" || id == "12") sayWord(narration, "SoundFx/pop");
}

void AnimalFaceCount_Manager::CorrectMatch(const std::string& num) {
    engine().log().info("AnimalFaceCount_Manager: " + num);
    ++score;
    feedback().right();
    praiseOrWin(score, kTarget, kDelay, kDelay);
}

void AnimalFaceCountSet_Controls::bind(zb::Binder<AnimalFaceCountSet_Controls>& b) {
    b.field("orangeCount", &AnimalFaceCountSet_Controls::orangeCount);
    b.field("blueCount", &AnimalFaceCountSet_Controls::blueCount);
    b.field("pinkCount", &AnimalFaceCountSet_Controls::pinkCount);
    b.field("redCount", &AnimalFaceCountSet_Controls::redCount);
    b.field("narration", &AnimalFaceCountSet_Controls::narration);
    b.op("OrangeSpeaker", &AnimalFaceCountSet_Controls::OrangeSpeaker);
    b.op("BlueSpeaker", &AnimalFaceCountSet_Controls::BlueSpeaker);
    b.op("PinkSpeaker", &AnimalFaceCountSet_Controls::PinkSpeaker);
    b.op("RedSpeaker", &AnimalFaceCountSet_Controls::RedSpeaker);
}

void AnimalFaceCountSet_Controls::say(int count) { MiniGame::playOver(narration, "Lines/Numbers/" + std::to_string(count)); }

void Drag_AnimalFaceNum::bind(zb::Binder<Drag_AnimalFaceNum>& b) {
    b.inherit<FairgroundDrag>();
    b.field("number", &Drag_AnimalFaceNum::number);
    b.field("thisNum", &Drag_AnimalFaceNum::thisNum);
    b.sends("AudioWhenDragged", "GameController");
}

void Drag_AnimalFaceNum::firstFrame() {
    // thisNum is the label's text passed on to CorrectMatch, while number is the id spoken on
    // pick-up; without a label thisNum keeps its value.
    if (auto* label = object()->getInChildren<zb::Label>()) thisNum = label->text();
    FairgroundDrag::firstFrame();
}

void Drag_AnimalFaceNum::dragStart() {
    MiniGame::tellGameController(engine(), "AudioWhenDragged", number);
    FairgroundDrag::dragStart();
}

// stayOn runs even when no manager is found to score the drop.
void Drag_AnimalFaceNum::succeed(Surface_Generic& surface) {
    if (auto* m = MiniGame::manager<AnimalFaceCount_Manager>(engine())) m->CorrectMatch(thisNum);
    stayOn(surface);
}
