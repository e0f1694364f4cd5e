// The play record read for the parents' page: minutes a day over the last days, the games played
// (most played first), what was asked by kind (letters, numbers, colours, shapes) with how much
// was right at the first try, what went well and what was hard.
#pragma once
#include <string>
#include <vector>

#include "shell/play_record.h"

struct GameLine {
    std::string scene;
    std::string pack;
    int started = 0, finished = 0, wrong = 0, hints = 0;
    double seconds = 0;
};

struct AskedKind {
    std::string name;  // "Letters", "Numbers", "Colours", "Shapes"
    int asked = 0, firstTry = 0;
    std::vector<std::string> well;  // mostly right at the first try, most asked first
    std::vector<std::string> hard;  // often wrong first, hardest first
};

struct PlaySummary {
    std::vector<std::string> dayNames;  // oldest first, today last
    std::vector<double> minutes;        // a value per day, as dayNames
    double minutesInRange = 0;
    std::vector<GameLine> games;   // over the range, most played first
    std::vector<AskedKind> kinds;  // always the four kinds, in that order
};

// The kind of a thing asked: 0 letter, 1 number, 2 colour, 3 shape, -1 none of these.
int askedKind(const std::string& asked);
// A scene's name as a parent reads it ("AlphabetBalloons" -> "Alphabet Balloons").
std::string gameTitle(const std::string& scene);
// Minutes over the `chartDays` days ending today; games and what was asked over the `rangeDays`
// days ending today.
PlaySummary summarise(const PlayRecord& r, const std::string& today, int chartDays, int rangeDays);
