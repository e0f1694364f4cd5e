/*
 * Supplies the toy side of PairGame: a tap enters at ToyTapped, which starts the shake and passes
 * the toy to the manager's pressed(), and turnBack() later stops the shake and makes the toy
 * tappable again.
 */
#include "minigames/fairground/toy_grid_manager.h"

#include "platform/core/object.h"

namespace {
constexpr PairRules kRules{6, 0.6f, 0.4f};
}

ToyGrid_Manager::ToyGrid_Manager() : PairGame(kRules) {}

void ToyGrid_Manager::bind(zb::Binder<ToyGrid_Manager>& b) { b.inherit<PairGame>(); }

void ToyGrid_Manager::anyTap() {
    // Matches only while one toy is open: its partner of the same kind qualifies, the open toy
    // itself does not.
    hint().answerWhere<ToyGrid_Properties>(
        [this](ToyGrid_Properties& t) { return slotCounter == 1 && t.toyType == slot_a && t.object() != card_a.get(); });
    if (auto* s = narration.get()) s->play();
}

void ToyGrid_Manager::turnBack(zb::Object& item, bool afterWrongPair) {
    auto* toy = item.get<ToyGrid_Properties>();
    if (!toy) return;
    // The tween is stopped first so that it cannot turn the toy again after the reset below.
    if (auto* t = toy->tweenRotation.get()) t->setEnabled(false);
    toy->activeState = false;
    // After a found pair the others keep whatever tilt their shake left them in.
    if (afterWrongPair) item.setLocalRotation({0, 0, 0});
}

void ToyGrid_Properties::bind(zb::Binder<ToyGrid_Properties>& b) {
    b.field("toyType", &ToyGrid_Properties::toyType);
    b.field("tweenRotation", &ToyGrid_Properties::tweenRotation);
    b.field("activeState", &ToyGrid_Properties::activeState);
    b.op("ToyTapped", &ToyGrid_Properties::ToyTapped);
}

void ToyGrid_Properties::ToyTapped() {
    // An active toy ignores taps, so it cannot be paired with itself.
    if (activeState) return;
    if (auto* t = tweenRotation.get()) t->setEnabled(true);
    if (auto* m = MiniGame::manager<ToyGrid_Manager>(engine())) m->ToyPressed(toyType, object());
    activeState = true;
}
