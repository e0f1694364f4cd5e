/*
 * Gives eight colours a letter each, labels the books with them and judges taps two at a time.
 * started must fill the letter fields before labelBook runs, because labelBook turns a book's
 * colour id into its letter through GetCorrectLetter. Taps enter by BlockInput, which passes them
 * to a PairTaps; when take returns true, CheckForMatch either clears the pair and scores or calls
 * ResetBlocks.
 */
#include "minigames/rotation/match_book_manager.h"

#include "minigames/rotation/match_book_book.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

namespace {

// Where the letter sits on a book's cover, in the book's own units.
constexpr zb::Vec3 kLabelPosition{-8, 6, 0};
constexpr float kLabelWidth = 70;
constexpr float kLabelHeight = 62;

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

PairTaps MatchBook_Manager::pair() {
    // A PairTaps is built anew for each call and then thrown away, so what the first tap leaves
    // for the second has to live in these fields.
    return {selectedBlocks, selectedBlock1, selectedBlock2, id1, id2, finger1Pos, finger2Pos};
}

void MatchBook_Manager::started() {
    // The hint has an answer only while one book is selected: another book with the same colour
    // id. The object comparison keeps the selected book from being its own answer.
    hint().answerWhere<MatchBook_Book>(
        [this](MatchBook_Book& b) { return selectedBlocks == 1 && b.id == id1 && b.object() != selectedBlock1.get(); });
    // Emptied first so that letters already in the list cannot be drawn a second time. The eight
    // draws below then leave 18 of the 26.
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
    // A book lacking either part is logged and left as it is, and the loop in started goes on with
    // the next one.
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
    // Erasing the drawn letter keeps two colours from sharing one. The index is in range because
    // the upper bound is left out: with 26 letters, i is 0 to 25.
    alphabet.erase(alphabet.begin() + i);
    return letter;
}

std::string MatchBook_Manager::GetCorrectLetter(const std::string& colour) const {
    if (colour == "red") return redLetter;
    if (colour == "yellow") return yellowLetter;
    if (colour == "green") return greenLetter;
    if (colour == "orange") return orangeLetter;
    if (colour == "darkBlue") return darkBlueLetter;
    // The id "blue" stands for the light blue letter, so the id and the field name differ here.
    if (colour == "blue") return lightBlueLetter;
    if (colour == "purple") return purpleLetter;
    if (colour == "pink") return pinkLetter;
    return {};
}

void MatchBook_Manager::BlockInput(zb::Object* block, const std::string& id) {
    if (!block) return;
    if (auto* s = soundfx.get()) s->play();
    if (pair().take(engine(), *block, id)) CheckForMatch();
}

void MatchBook_Manager::CheckForMatch() {
    feedback().asking(GetCorrectLetter(id1));  // the first book tapped asks for its match
    if (!pair().same()) {
        feedback().wrong();
        ResetBlocks();
        return;
    }
    pair().clearPair(engine());
    // Reads id1 after clearPair, so the ids have to outlast that call.
    PlayNarration(GetCorrectLetter(id1));
    feedback().chime();
    ++score;
    if (score == kPairs) feedback().win(0.5f);
}

void MatchBook_Manager::ResetBlocks() { pair().reset(); }

void MatchBook_Manager::PlayNarration(const std::string& currentLetter) {
    playOver(narration, "Lines/Alphabet/" + currentLetter);
}
