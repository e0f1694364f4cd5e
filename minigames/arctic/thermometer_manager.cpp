/*
 * Raises a thermometer degree by degree to a random height, then offers four answers in words with
 * their numerals. started() draws the height and prepares the answers; the start button sets off
 * AddDegree, which calls itself again through callLater until counter reaches winningNumber.
 * StopThermoTween then ends the wobble and shows the answers, and the right one leads to EndGame.
 */
#include "minigames/arctic/thermometer_manager.h"

#include "framework/answer_shuffle.h"
#include "platform/core/object.h"

void Thermometer_Manager::bind(zb::Binder<Thermometer_Manager>& b) {
    b.field("winningNumber", &Thermometer_Manager::winningNumber);
    b.field("counter", &Thermometer_Manager::counter);
    b.field("thermometer", &Thermometer_Manager::thermometer);
    b.field("soundfx", &Thermometer_Manager::soundfx);
    b.field("numLabels", &Thermometer_Manager::numLabels);
    b.field("buttons", &Thermometer_Manager::buttons);
    b.field("thermoTween", &Thermometer_Manager::thermoTween);
    b.field("oneToTenList", &Thermometer_Manager::oneToTenList);
    b.field("positionsList", &Thermometer_Manager::positionsList);
    b.field("newObjectPosition", &Thermometer_Manager::newObjectPosition);
    b.field("startButton", &Thermometer_Manager::startButton);
    b.field("correctAnswer", &Thermometer_Manager::correctAnswer);
    b.field("numeralLabels", &Thermometer_Manager::numeralLabels);
    b.op("StartButtonPressed", &Thermometer_Manager::StartButtonPressed);
    b.op("CorrectAnswerPressed", &Thermometer_Manager::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &Thermometer_Manager::WrongAnswerPressed);
    b.op("SetupLabels", &Thermometer_Manager::SetupLabels);
    b.op("AddDegree", &Thermometer_Manager::AddDegree);
    b.op("StopThermoTween", &Thermometer_Manager::StopThermoTween);
    b.op("RandomizeObjectPositions", &Thermometer_Manager::RandomizeObjectPositions);
    b.op("EndGame", &Thermometer_Manager::EndGame);
}

void Thermometer_Manager::started() {
    hint().answerButton("CorrectAnswerPressed");
    // Draws 3 to 10, so the target is above the counter's starting 0, as AddDegree needs.
    winningNumber = engine().random().range(kFewest, kMost + 1);
    feedback().asking(std::to_string(winningNumber));
    SetupLabels();
    RandomizeObjectPositions();
}

void Thermometer_Manager::SetupLabels() {
    // Passing ConvertNumberToString makes the labels show words instead of digits.
    fillAnswerLabels(engine().random(), winningNumber, 1, 10, oneToTenList, numLabels, ConvertNumberToString);
    for (size_t i = 0; i < numLabels.size() && i < numeralLabels.size(); ++i) {
        auto* word = numLabels[i].get();
        auto* numeral = numeralLabels[i].get();
        if (!word || !numeral) continue;
        // Finds the numeral by matching the word already on the label: "Seven" matches at n = 7
        // and gives "7". The text must therefore be exactly what ConvertNumberToString returns, or
        // the numeral is left unchanged.
        for (int n = 1; n <= 10; ++n)
            if (ConvertNumberToString(n) == word->text()) numeral->setText(std::to_string(n));
    }
}

void Thermometer_Manager::RandomizeObjectPositions() {
    shufflePlaces(engine(), "Thermometer_Manager", buttons, positionsList, newObjectPosition);
}

// Whatever lies outside 1 to 9 becomes "Ten", 0 and 11 included, so callers have to stay within 1
// to 10.
std::string Thermometer_Manager::ConvertNumberToString(int n) {
    static const char* const kWords[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    return n >= 1 && n <= 9 ? kWords[n - 1] : "Ten";
}

void Thermometer_Manager::StartButtonPressed() {
    // Hidden before the rise begins, so that a second press cannot start another chain of
    // AddDegree calls beside the first.
    if (auto* b = startButton.get()) b->setActive(false);
    AddDegree();
}

// Adds one degree per call, the first at once. For a target of 3 the calls come at 0, 1 and 2
// seconds, the wobble starts with the third, and the answers appear at 4 seconds.
void Thermometer_Manager::AddDegree() {
    ++counter;
    if (auto* s = soundfx.get()) s->play();
    if (auto* t = thermometer.get()) t->setTexture("Games/Thermometers/" + std::to_string(counter));
    // Tests for equality, so a counter that got past the target would go on rising.
    if (counter != winningNumber) {
        callLater("AddDegree", kDegreeSeconds);
        return;
    }
    if (auto* tween = thermoTween.get()) tween->playForward();
    callLater("StopThermoTween", kWobbleSeconds);
}

void Thermometer_Manager::StopThermoTween() {
    if (auto* tween = thermoTween.get()) tween->setEnabled(false);
    // The answers become active only now, so the child cannot tap one during the rise.
    for (auto& b : buttons)
        if (auto* o = b.get()) o->setActive(true);
}

void Thermometer_Manager::CorrectAnswerPressed() {
    feedback().point();
    MiniGame::feedback().right();
    // Switches the button off for the 0.7 seconds before EndGame, so that another tap does not
    // score again.
    if (auto* b = correctAnswer.get()) b->setEnabled(false);
    callLater("EndGame", kWinDelay);
}

void Thermometer_Manager::WrongAnswerPressed() { feedback().wrong(); }

void Thermometer_Manager::EndGame() { feedback().win(0, "WinDanceWren"); }
