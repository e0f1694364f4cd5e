#include "minigames/doctor/what_time.h"

#include "framework/answer_shuffle.h"

void WhatTime::bind(zb::Binder<WhatTime>& b) {
    b.field("winningTime", &WhatTime::winningTime);
    b.field("clock", &WhatTime::clock);
    b.field("numberLabels", &WhatTime::numberLabels);
    b.field("choiceBoxes", &WhatTime::choiceBoxes);
    b.field("oneToElevenList", &WhatTime::oneToElevenList);
    b.field("positionsList", &WhatTime::positionsList);
    b.field("newObjectPosition", &WhatTime::newObjectPosition);
    b.field("choiceClocks", &WhatTime::choiceClocks);
    b.field("question", &WhatTime::question);
    b.field("narration", &WhatTime::narration);
    b.op("CorrectAnswer", &WhatTime::CorrectAnswer);
    b.op("WrongAnswer", &WhatTime::WrongAnswer);
    b.op("RandomizeObjectPositions", &WhatTime::RandomizeObjectPositions);
}

std::string WhatTime::ConvertNumberToTime(int n) {
    static const char* const kHours[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    const char* word = n >= 1 && n <= 10 ? kHours[n - 1] : "Eleven";
    return std::string(word) + " O'Clock";
}

// Inverts ConvertNumberToTime by trying each hour, so the wording lives in one place: "Three
// O'Clock" matches at h = 3, and empty or unknown text runs through to 0.
int WhatTime::hourOf(const std::string& text) {
    for (int h = kEarliest; h <= kLatest; ++h)
        if (ConvertNumberToTime(h) == text) return h;
    return 0;
}

void WhatTime::started() {
    hint().answerButton("CorrectAnswer");
    winningTime = engine().random().range(kEarliest, kLatest + 1);
    feedback().asking(std::to_string(winningTime));
    if (auto* c = clock.get()) c->setTexture("Games/Clocks/" + std::to_string(winningTime));
    fillAnswerLabels(engine().random(), winningTime, kEarliest, kLatest, oneToElevenList, numberLabels, ConvertNumberToTime);
    RandomizeObjectPositions();
    std::vector<SpokenChoice> choices;
    for (size_t i = 0; i < numberLabels.size(); ++i) {
        auto* l = numberLabels[i].get();
        const int hour = l ? hourOf(l->text()) : 0;
        if (!hour) continue;
        if (i < choiceClocks.size())
            if (auto* face = choiceClocks[i].get()) face->setTexture("Games/Clocks/" + std::to_string(hour));
        if (i < choiceBoxes.size()) choices.push_back({choiceBoxes[i], "Lines/times/time_" + std::to_string(hour)});
    }
    choices_ = choices;
    startRoutine(sayChoices(question, narration, std::move(choices)));
}

void WhatTime::RandomizeObjectPositions() {
    shufflePlaces(engine(), "WhatTime", choiceBoxes, positionsList, newObjectPosition);
}

void WhatTime::CorrectAnswer() {
    if (answered_) return;
    answered_ = true;
    stopRoutines();  // the answers are not read on after the right one
    restChoices(choices_);
    feedback().point();
    feedback().win(0, "UserCompletedAMiniGame");
}

void WhatTime::WrongAnswer() {
    if (!answered_) feedback().wrong();
}
