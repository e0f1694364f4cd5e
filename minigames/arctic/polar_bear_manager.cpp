/*
 * Hides a random number of the bear's teeth and lets the child count the rest. started() sets up
 * the round: it thins the list of teeth, fills the answer labels and shuffles the answers' places.
 * Both ways of starting a count go through startCount, which stops any running count before it
 * launches countTeeth, and that awaits ScaleTeeth tooth by tooth. The run number in countRuns_
 * tells the live count from a replaced one, so only the live one may clear counting_ and running_.
 * The right answer stops the count before it is praised.
 */
#include "minigames/arctic/polar_bear_manager.h"

#include <string>

#include "framework/answer_shuffle.h"
#include "platform/core/object.h"

namespace {
// The teeth's rest sizes; the third is drawn mirrored.
const zb::Vec3 kRestScales[PolarBearManager::kTeeth] = {{1.3f, 1.3f, 1.3f}, {1.75f, 1.75f, 1.75f}, {-1.75f, 1.75f, 1.75f},
                                                        {1.3f, 1.3f, 1.3f}, {1.3f, 1.3f, 1.3f},    {1.3f, 1.3f, 1.3f},
                                                        {1.3f, 1.3f, 1.3f}};
}  // namespace

void PolarBearManager::bind(zb::Binder<PolarBearManager>& b) {
    b.field("teethTween", &PolarBearManager::teethTween);
    b.field("teeth", &PolarBearManager::teeth);
    b.field("teethObjects", &PolarBearManager::teethObjects);
    b.field("soundfx", &PolarBearManager::soundfx);
    b.field("winningNum", &PolarBearManager::winningNum);
    b.field("teethToRemove", &PolarBearManager::teethToRemove);
    b.field("oneToTenList", &PolarBearManager::oneToTenList);
    b.field("numberLabels", &PolarBearManager::numberLabels);
    b.field("numberObjects", &PolarBearManager::numberObjects);
    b.field("positionsList", &PolarBearManager::positionsList);
    b.field("newObjectPosition", &PolarBearManager::newObjectPosition);
    b.field("narration", &PolarBearManager::narration);
    b.field("startButton", &PolarBearManager::startButton);
    b.op("StartButtonPressed", &PolarBearManager::StartButtonPressed);
    b.op("CallScaleTeeth", &PolarBearManager::CallScaleTeeth);
    b.op("CorrectAnswerPressed", &PolarBearManager::CorrectAnswerPressed);
    b.op("WrongAnswerPressed", &PolarBearManager::WrongAnswerPressed);
    b.op("RandomizeObjectPositions", &PolarBearManager::RandomizeObjectPositions);
}

void PolarBearManager::started() {
    hint().answerButton("CorrectAnswerPressed");
    // teeth starts as the full list and is thinned below, while teethObjects keeps all seven for
    // CallScaleTeeth.
    teeth = teethObjects;
    // Draws 1 to 5 lost teeth, so 6 to 2 are left; with 3 lost, winningNum is 4.
    teethToRemove = engine().random().range(kFewestLost, kMostLost + 1);
    winningNum = kTeeth - teethToRemove;
    feedback().asking(std::to_string(winningNum));
    fillAnswerLabels(engine().random(), winningNum, 1, 10, oneToTenList, numberLabels);
    for (int i = 0; i < teethToRemove && i < static_cast<int>(teeth.size()); ++i)
        if (auto* t = teeth[static_cast<size_t>(i)].get()) t->setActive(false);
    // Closes the gaps, so that index i in teeth is the tooth counted as i + 1. With 3 hidden,
    // teeth[0] is the former teethObjects[3].
    std::erase_if(teeth, [](const zb::Weak<zb::Object>& t) { return !t || !t->isActive(); });
    // Label 0 holds the right answer in each round, so only the shuffled places keep it from being
    // predictable.
    RandomizeObjectPositions();
}

void PolarBearManager::RandomizeObjectPositions() {
    shufflePlaces(engine(), "PolarBearManager", numberObjects, positionsList, newObjectPosition);
}

void PolarBearManager::StartButtonPressed() {
    if (auto* b = startButton.get()) b->destroy();
    if (feedback().won()) return;
    startCount();
}

// One count at a time: a count started while another runs replaces it.
void PolarBearManager::startCount() {
    stopCount();
    const unsigned run = ++countRuns_;
    // With an empty teeth list ScaleTeeth never waits, so countTeeth finishes inside this call.
    // The returned id then overwrites the 0 it had stored, and the next line puts the 0 back.
    counting_ = startRoutine(countTeeth(run));
    if (countRuns_ != run || !running_) counting_ = 0;  // it ended before its first wait
}

// Ends the count where it is, and the pulse of the tooth it had reached.
void PolarBearManager::stopCount() {
    if (counting_) stopRoutine(counting_);
    counting_ = 0;
    running_ = false;
    // A stopped routine does not reach the line that ends its own pulse, so the tweens are
    // switched off here.
    for (auto& t : teethTween)
        if (auto* tween = t.get()) tween->setEnabled(false);
}

zb::Routine PolarBearManager::countTeeth(unsigned run) {
    running_ = true;
    co_await ScaleTeeth();
    // Only the count that is still the live one clears it (a replaced one never gets here).
    if (run == countRuns_) {
        running_ = false;
        counting_ = 0;
    }
}

// Spends kToothSeconds on each entry, so four teeth take 8 seconds. An entry whose tooth or tween
// is gone still gets its chime, number and wait; only the pulse is left out.
zb::Routine PolarBearManager::ScaleTeeth() {
    for (size_t i = 0; i < teeth.size(); ++i) {
        zb::Object* tooth = teeth[i].get();
        // A handle across the wait: the win dance may remove the bear and its teeth meanwhile.
        zb::Weak<zb::ScaleTween> pulse(tooth ? tooth->get<zb::ScaleTween>() : nullptr);
        if (auto* p = pulse.get()) p->setEnabled(true);
        feedback().chime();
        playOver(soundfx, "Lines/Numbers/" + std::to_string(i + 1));
        co_await zb::waitSeconds(kToothSeconds);
        if (auto* p = pulse.get()) p->setEnabled(false);
    }
}

void PolarBearManager::CallScaleTeeth() {
    if (feedback().won()) return;  // the count is over with the right answer
    for (auto& t : teethTween)
        if (auto* tween = t.get()) {
            tween->resetToBeginning();
            tween->setEnabled(false);
        }
    // Goes through teethObjects, not teeth, because kRestScales is indexed by the full row. With
    // one tooth hidden, teeth[0] is teethObjects[1], whose size is 1.75 and not the 1.3 of entry
    // 0. The sizes are set after the tweens are reset and off.
    for (size_t i = 0; i < teethObjects.size() && i < static_cast<size_t>(kTeeth); ++i)
        if (auto* t = teethObjects[i].get()) t->setLocalScale(kRestScales[i]);
    startCount();
}

void PolarBearManager::CorrectAnswerPressed() {
    if (feedback().won()) return;
    // Ends the count first, so no further number is started while the answer is spoken.
    stopCount();
    feedback().point(kPraiseDelay);
    playOver(narration, "Lines/Numbers/" + std::to_string(winningNum));
    feedback().right();
    feedback().win(kWinDelay);
    if (auto* b = startButton.get()) b->destroy();
}

void PolarBearManager::WrongAnswerPressed() { feedback().wrong(); }
