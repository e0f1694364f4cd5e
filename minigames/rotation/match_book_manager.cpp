#include "minigames/rotation/match_book_manager.h"

#include "minigames/rotation/match_book_book.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/label.h"
#include "platform/ui/tweens.h"

namespace {

// Where the letter sits on a book's cover, in the book's own units.
constexpr zb::Vec3 kLabelPosition{-8, 6, 0};
constexpr float kLabelWidth = 70;
constexpr float kLabelHeight = 62;

void setWobble(zb::Object& book, bool on) {
    if (auto* t = book.get<zb::RotationTween>()) t->setEnabled(on);
}

void setButton(zb::Object& book, bool on) {
    if (auto* b = book.get<zb::Button>()) b->setEnabled(on);
}

}  // namespace

void MatchBook_Manager::bind(zb::Binder<MatchBook_Manager>& b) {
    b.field("selectedBlocks", &MatchBook_Manager::selectedBlocks);
    b.field("selectedBlock1", &MatchBook_Manager::selectedBlock1);
    b.field("selectedBlock2", &MatchBook_Manager::selectedBlock2);
    b.field("id1", &MatchBook_Manager::id1);
    b.field("id2", &MatchBook_Manager::id2);
    b.field("finger1Pos", &MatchBook_Manager::finger1Pos);
    b.field("finger2Pos", &MatchBook_Manager::finger2Pos);
    b.field("alphabet", &MatchBook_Manager::alphabet);
    b.field("score", &MatchBook_Manager::score);
    b.field("redLetter", &MatchBook_Manager::redLetter);
    b.field("lightBlueLetter", &MatchBook_Manager::lightBlueLetter);
    b.field("greenLetter", &MatchBook_Manager::greenLetter);
    b.field("orangeLetter", &MatchBook_Manager::orangeLetter);
    b.field("pinkLetter", &MatchBook_Manager::pinkLetter);
    b.field("yellowLetter", &MatchBook_Manager::yellowLetter);
    b.field("purpleLetter", &MatchBook_Manager::purpleLetter);
    b.field("darkBlueLetter", &MatchBook_Manager::darkBlueLetter);
    b.field("alphabetGos", &MatchBook_Manager::alphabetGos);
    b.field("soundfx", &MatchBook_Manager::soundfx);
    b.field("narration", &MatchBook_Manager::narration);
    b.op("CheckForMatch", &MatchBook_Manager::CheckForMatch);
    b.op("ResetBlocks", &MatchBook_Manager::ResetBlocks);
    b.op("PlayNarration", &MatchBook_Manager::PlayNarration);
}

void MatchBook_Manager::started() {
    hint().answerWhere<MatchBook_Book>([this](MatchBook_Book& b) { return selectedBlocks == 1 && b.id == id1 && b.object() != selectedBlock1.get(); });
    alphabet.clear();
    for (char c = 'a'; c <= 'z'; ++c) alphabet.emplace_back(1, c);
    redLetter = AssignLetter();
    lightBlueLetter = AssignLetter();
    greenLetter = AssignLetter();
    orangeLetter = AssignLetter();
    pinkLetter = AssignLetter();
    darkBlueLetter = AssignLetter();
    yellowLetter = AssignLetter();
    purpleLetter = AssignLetter();
    for (auto& book : alphabetGos)
        if (zb::Object* o = book.get()) labelBook(*o);
}

void MatchBook_Manager::labelBook(zb::Object& book) {
    auto* label = book.getInChildren<zb::Label>();
    auto* own = book.get<MatchBook_Book>();
    if (!label || !own) {
        engine().log().error("MatchBook_Manager: book '" + book.path() + "' needs a MatchBook_Book and a text label");
        return;
    }
    label->object()->setLocalPosition(kLabelPosition);
    label->width = kLabelWidth;
    label->height = kLabelHeight;
    label->setText(GetCorrectLetter(own->id));
}

std::string MatchBook_Manager::AssignLetter() {
    if (alphabet.empty()) return {};
    int i = engine().random().range(0, static_cast<int>(alphabet.size()));
    std::string letter = alphabet[i];
    alphabet.erase(alphabet.begin() + i);
    return letter;
}

std::string MatchBook_Manager::GetCorrectLetter(const std::string& colour) const {
    if (colour == "red") return redLetter;
    if (colour == "yellow") return yellowLetter;
    if (colour == "green") return greenLetter;
    if (colour == "orange") return orangeLetter;
    if (colour == "darkBlue") return darkBlueLetter;
    if (colour == "blue") return lightBlueLetter;
    if (colour == "purple") return purpleLetter;
    if (colour == "pink") return pinkLetter;
    return {};
}

zb::Vec3 MatchBook_Manager::tapPoint(const zb::Object& block) {
    zb::Vec3 p;
    if (zb::touchPoint(engine(), true, p)) return p;
    return block.worldPosition();
}

void MatchBook_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block) return;
    ++selectedBlocks;
    if (auto* s = soundfx.get()) s->play();
    if (selectedBlocks == 1) {
        setWobble(*block, true);
        setButton(*block, false);
        id1 = id;
        selectedBlock1 = block;
        finger1Pos = tapPoint(*block);
    } else if (selectedBlocks == 2) {
        setButton(*block, false);
        id2 = id;
        selectedBlock2 = block;
        finger2Pos = tapPoint(*block);
        CheckForMatch();
    }
}

void MatchBook_Manager::CheckForMatch() {
    if (id1 != id2) {
        userMadeAMistake();
        ResetBlocks();
        return;
    }
    engine().instantiate("Prefabs/Fireworks", finger1Pos);
    engine().instantiate("Prefabs/Fireworks", finger2Pos);
    PlayNarration(GetCorrectLetter(id1));
    magicSoundFx();
    if (zb::Object* b = selectedBlock1.get()) b->destroy();
    if (zb::Object* b = selectedBlock2.get()) b->destroy();
    selectedBlocks = 0;
    ++score;
    if (score == kPairs) appLater("WinDance", 0.5f);
}

void MatchBook_Manager::ResetBlocks() {
    for (auto* handle : {&selectedBlock1, &selectedBlock2}) {
        zb::Object* b = handle->get();
        if (!b) continue;
        setWobble(*b, false);
        setButton(*b, true);
        b->setLocalRotation({0, 0, 0});
    }
    selectedBlocks = 0;
}

void MatchBook_Manager::PlayNarration(const std::string& currentLetter) {
    playOver(narration, "Lines/Alphabet/" + currentLetter);
}
