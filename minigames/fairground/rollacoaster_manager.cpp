/*
 * Sets up and judges a round of counting riders. created() draws the number, fills and shuffles
 * the answer buttons and loads the children that fit it; started() then asks the question with the
 * same winningNumber. While the children ride, countRevealed() sets currentNumber and has
 * Narration say it. A right tap reports the win through feedback(), whose won() state also
 * silences the count and further right taps.
 */
#include "minigames/fairground/rollacoaster_manager.h"

#include "framework/answer_shuffle.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

using RC = Rollacoaster_Manager;

void Rollacoaster_Manager::bind(zb::Binder<Rollacoaster_Manager>& b) {
    b.inherit<FairgroundGame>();
    b.field("narration", &RC::narration);
    b.field("currentNumber", &RC::currentNumber);
    b.field("winningNumber", &RC::winningNumber);
    b.field("oneToTenList", &RC::oneToTenList);
    b.field("numberLabels", &RC::numberLabels);
    b.field("rootParent", &RC::rootParent);
    b.field("numberObjects", &RC::numberObjects);
    b.field("positionsList", &RC::positionsList);
    b.field("newObjectPosition", &RC::newObjectPosition);
    b.op("CorrectAnswerPressed", &RC::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &RC::WrongAnswerPressed);
    b.op("Narration", &RC::Narration);
}

void Rollacoaster_Manager::created() {
    FairgroundGame::created();
    hint().answerButton("CorrectAnswerPressed");
    // The upper bound is exclusive: range(4, 11) gives 4 to 10, so the answer stays within the 1
    // to 10 passed for the labels.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    fillAnswerLabels(engine().random(), winningNumber, 1, 10, oneToTenList, numberLabels);
    shufflePlaces(engine(), "Rollacoaster_Manager", numberObjects, positionsList, newObjectPosition);
    // The number also picks the templates: 7 loads Rollacoaster_particles_7 and 7_Kids, so each
    // possible number needs both.
    const std::string n = std::to_string(winningNumber);
    engine().instantiate("Games/RollacoasterKids/Rollacoaster_particles_" + n);
    if (!rootParent) {
        engine().log().error("Rollacoaster_Manager: no rootParent for the children");
        return;
    }
    engine().instantiateUnder("Games/RollacoasterKids/" + n + "_Kids", rootParent.get());
}

// The riders are drawn when the scene is made; the question is asked once it plays.
void Rollacoaster_Manager::started() { feedback().asking(std::to_string(winningNumber)); }

void Rollacoaster_Manager::CorrectAnswerPressed() {
    // A second tap after the win must not speak the number or report the win again.
    if (feedback().won()) return;
    const std::string line = "Lines/Numbers/" + std::to_string(winningNumber);
    if (engine().resources().hasClip(line)) sayWord(narration, line);
    feedback().right();
    feedback().win(kWinDelay);
}

void Rollacoaster_Manager::WrongAnswerPressed() { feedback().wrong(); }

void Rollacoaster_Manager::Narration() {
    if (feedback().won()) return;  // the count ends with the right answer
    playOver(narration, "Lines/Numbers/" + std::to_string(currentNumber));
}
