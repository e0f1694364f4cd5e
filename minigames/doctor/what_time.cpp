#include "minigames/doctor/what_time.h"

#include "minigames/doctor/quiz_answers.h"

void WhatTime::bind(zb::Binder<WhatTime>& b) {
    b.field("winningTime", &WhatTime::winningTime);
    b.field("clock", &WhatTime::clock);
    b.field("numberLabels", &WhatTime::numberLabels);
    b.field("choiceBoxes", &WhatTime::choiceBoxes);
    b.field("oneToElevenList", &WhatTime::oneToElevenList);
    b.field("positionsList", &WhatTime::positionsList);
    b.field("newObjectPosition", &WhatTime::newObjectPosition);
    b.op("CorrectAnswer", &WhatTime::CorrectAnswer);
    b.op("WrongAnswer", &WhatTime::WrongAnswer);
    b.op("RandomizeObjectPositions", &WhatTime::RandomizeObjectPositions);
}

std::string WhatTime::ConvertNumberToTime(int n) {
    static const char* const kHours[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    const char* word = n >= 1 && n <= 10 ? kHours[n - 1] : "Eleven";
    return std::string(word) + " O'Clock";
}

void WhatTime::started() {
    hint().answerButton("CorrectAnswer");
    winningTime = engine().random().range(kEarliest, kLatest + 1);
    if (auto* c = clock.get()) c->setTexture("Games/Clocks/" + std::to_string(winningTime));
    fillAnswerLabels(engine().random(), oneToElevenList, kEarliest, kLatest, winningTime, numberLabels, ConvertNumberToTime);
    RandomizeObjectPositions();
}

void WhatTime::RandomizeObjectPositions() {
    shuffleAnswerObjects(engine().random(), choiceBoxes, positionsList, newObjectPosition);
}

void WhatTime::CorrectAnswer() {
    if (answered_) return;
    answered_ = true;
    userScoredAPoint();
    askForWin(0, "UserCompletedAMiniGame");
}

void WhatTime::WrongAnswer() {
    if (!answered_) userMadeAMistake();
}
