/*
 * Adds letter cards to the pair game. A tap goes from the card's LetterTapped through CardPressed
 * to PairGame's pressed, while acceptedTap and turnBack supply the sounds, the hint and the card
 * back.
 */
#include "minigames/fairground/match_cards_manager.h"

#include "platform/core/object.h"

namespace {
constexpr PairRules kRules{8, 0.7f, 0.7f};
}

MatchCards_Manager::MatchCards_Manager() : PairGame(kRules) {}

void MatchCards_Manager::bind(zb::Binder<MatchCards_Manager>& b) {
    b.inherit<PairGame>();
    b.field("soundfx", &MatchCards_Manager::soundfx);
}

void MatchCards_Manager::acceptedTap(const std::string& letter) {
    // Describes the partner of the open card: with slotCounter at 1 and slot_a "b", it fits a card
    // with the letter "b" other than card_a itself.
    hint().answerWhere<MatchCard_Properties>(
        [this](MatchCard_Properties& c) { return slotCounter == 1 && c.letter == slot_a && c.object() != card_a.get(); });
    if (auto* s = soundfx.get()) s->play();
    playOver(narration, "Lines/Alphabet/" + letter);
}

void MatchCards_Manager::turnBack(zb::Object& item, bool) {
    auto* card = item.get<MatchCard_Properties>();
    if (!card) return;
    if (auto* p = card->thisTexture.get()) p->setTexture("Games/MatchCards/card_back");
    // Lets the card be tapped again, since LetterTapped returns early while this is true.
    card->activeState = false;
}

void MatchCard_Properties::bind(zb::Binder<MatchCard_Properties>& b) {
    b.field("letter", &MatchCard_Properties::letter);
    b.field("thisTexture", &MatchCard_Properties::thisTexture);
    b.field("activeState", &MatchCard_Properties::activeState);
    b.op("LetterTapped", &MatchCard_Properties::LetterTapped);
}

void MatchCard_Properties::LetterTapped() {
    // A card that is face up ignores taps, so it cannot be paired with itself.
    if (activeState) return;
    if (auto* p = thisTexture.get()) p->setTexture("Games/MatchCards/" + letter);
    if (auto* m = MiniGame::manager<MatchCards_Manager>(engine())) m->CardPressed(letter, object());
    activeState = true;
}
