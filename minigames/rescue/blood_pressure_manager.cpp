/*
 * Deals different random numbers to the boxes and counts the cards placed on them. started() fixes
 * targetScore from the level, then draws a number for each box, stores it in displayNumbers,
 * writes it on the box through SetSurfaceID and adds it to the screen. Later calls of CorrectMatch
 * raise score towards that same target, while AudioWhenDragged speaks the number of the card
 * picked up.
 */
#include "minigames/rescue/blood_pressure_manager.h"

#include "framework/take_random.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"

void BloodPressure_Manager::bind(zb::Binder<BloodPressure_Manager>& b) {
    b.field("oneToTenList", &BloodPressure_Manager::oneToTenList);
    b.field("displayNumbers", &BloodPressure_Manager::displayNumbers);
    b.field("surfaces", &BloodPressure_Manager::surfaces);
    b.field("purplebox_normal", &BloodPressure_Manager::purplebox_normal);
    b.field("labelDisplay", &BloodPressure_Manager::labelDisplay);
    b.field("soundfx", &BloodPressure_Manager::soundfx);
    b.field("narration", &BloodPressure_Manager::narration);
    b.field("score", &BloodPressure_Manager::score);
    b.field("targetScore", &BloodPressure_Manager::targetScore);
    TwoLevelGame::bindLevel(b);
    b.op("CorrectMatch", &BloodPressure_Manager::CorrectMatch);
    b.op("AudioWhenDragged", &BloodPressure_Manager::AudioWhenDragged);
}

void BloodPressure_Manager::started() {
    targetScore = levelTarget(levelNormal, kNormalTarget, kEasyTarget);
    oneToTenList.clear();
    for (int n = 1; n <= kHighest; ++n) oneToTenList.push_back(n);
    if (levelNormal) {
        if (auto* box = purplebox_normal.get()) box->setActive(true);
    }
    // The list only grows here, so a longer one set in the scene keeps its size, and the writes
    // below stay in range.
    if (displayNumbers.size() < static_cast<size_t>(targetScore)) displayNumbers.resize(static_cast<size_t>(targetScore));
    for (int p = 0; p < targetScore; ++p) {
        int n = 0;
        // A drawn number leaves the list, so no two boxes share an id. At most 4 of the 9 numbers
        // are taken, so the break is only a guard.
        if (!takeRandom(engine().random(), oneToTenList, n)) break;
        displayNumbers[static_cast<size_t>(p)] = n;
        SetSurfaceID(p, n);
        // Each digit is appended to the text already there: on an empty screen the draws 3, 7 and
        // 1 read "371".
        if (auto* label = labelDisplay.get()) label->setText(label->text() + std::to_string(n));
    }
}

void BloodPressure_Manager::SetSurfaceID(int arrayPos, int ranNum) {
    // The bounds are tested before the element is read, so a bad index or an empty handle ends in
    // the warning instead of a bad access.
    if (arrayPos < 0 || static_cast<size_t>(arrayPos) >= surfaces.size() || !surfaces[static_cast<size_t>(arrayPos)]) {
        engine().log().warn("BloodPressure_Manager: no box " + std::to_string(arrayPos) + " for the number " +
                            std::to_string(ranNum));
        return;
    }
    Surface_Generic& box = *surfaces[static_cast<size_t>(arrayPos)].get();
    box.id = std::to_string(ranNum);
    if (auto* label = box.object()->getInChildren<zb::Label>()) label->setText(box.id);
}

void BloodPressure_Manager::CorrectMatch() {
    ++score;
    feedback().right();
    if (auto* s = soundfx.get()) s->play();
    praiseOrWin(*this, score, targetScore, kTiming);
}

void BloodPressure_Manager::AudioWhenDragged(const std::string& id) { playOver(narration, "Lines/Numbers/" + id); }
