/*
 * Turns stored day records into the figures of a report: minutes per day, a line per game, and
 * asked things grouped by kind. summarise fills the chart in one loop, adds up the range in a
 * second, then sorts the merged totals into lists. askedKind picks the group there, so its return
 * value serves as an index into both the result's kinds and a local array. gameTitle stands apart:
 * summarise hands scene names on as they are. The record is only read, and nothing is kept between
 * calls.
 */
#include "shell/play_summary.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "shell/play_day.h"

namespace {

// Entries here and in kShapes must be lower case, since askedKind lower-cases the text before
// comparing.
const char* const kColours[] = {"red",   "blue",  "green", "yellow", "orange", "purple", "pink",
                                "brown", "black", "white", "grey",   "gray",   "gold",   "silver"};
const char* const kShapes[] = {"circle",   "square",  "triangle", "star",    "heart",       "rectangle",
                               "oval",     "diamond", "hexagon",  "moon",    "semi_circle", "semicircle",
                               "pentagon", "octagon", "cross",    "crescent"};
// The position in this list is the number askedKind returns, so the two must change together.
const char* const kKindNames[] = {"Letters", "Numbers", "Colours", "Shapes"};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

template <size_t N>
bool among(const char* const (&names)[N], const std::string& s) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return s == n; });
}

}  // namespace

// The first match wins: "B" gives 0, "12" gives 1, "Red" gives 2. Empty text and five or more
// digits fall through to -1.
int askedKind(const std::string& asked) {
    std::string s = lower(asked);
    if (s.size() == 1 && s[0] >= 'a' && s[0] <= 'z') return 0;
    if (!s.empty() && s.size() <= 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 1;
    if (among(kColours, s)) return 2;
    if (among(kShapes, s)) return 3;
    return -1;
}

std::string gameTitle(const std::string& scene) {
    std::string out;
    for (size_t i = 0; i < scene.size(); ++i) {
        char c = scene[i];
        if (c == '_') {
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // A space goes before a capital after a small letter or digit, before the last capital of
        // a run when a small letter follows, and before the first digit of a number: "ABCGame2"
        // becomes "ABC Game 2". Checking the last character written avoids a second space after an
        // underscore.
        if (i > 0 && !out.empty() && out.back() != ' ') {
            char p = scene[i - 1];
            bool pLower = std::islower(static_cast<unsigned char>(p)) != 0;
            bool pDigit = std::isdigit(static_cast<unsigned char>(p)) != 0;
            bool nextLower = i + 1 < scene.size() && std::islower(static_cast<unsigned char>(scene[i + 1]));
            bool pUpper = std::isupper(static_cast<unsigned char>(p)) != 0;
            if ((upper && (pLower || pDigit)) || (upper && pUpper && nextLower) || (digit && !pDigit)) out += ' ';
        }
        out += c;
    }
    return out;
}

PlaySummary summarise(const PlayRecord& r, const std::string& today, int chartDays, int rangeDays) {
    PlaySummary s;
    // Counts down so the oldest day comes first: chartDays 3 visits 2, 1 and 0 days back.
    for (int back = chartDays - 1; back >= 0; --back) {
        std::string d = playday::daysBefore(today, back);
        s.dayNames.push_back(d);
        s.minutes.push_back(r.secondsOn(d) / 60.0);
    }
    std::map<std::string, GameLine> games;
    std::map<std::string, AskedTally> asked;
    for (int back = 0; back < rangeDays; ++back) {
        const DayRecord* day = r.findDay(playday::daysBefore(today, back));
        if (!day) continue;
        s.minutesInRange += day->seconds / 60.0;
        for (auto& [scene, g] : day->games) {
            GameLine& line = games[scene];
            line.scene = scene;
            line.pack = g.pack;
            line.started += g.started;
            line.finished += g.finished;
            line.wrong += g.wrong;
            line.hints += g.hints;
            line.seconds += g.seconds;
        }
        for (auto& [what, a] : day->asked) {
            // Lower-casing the key merges "A" and "a" into one tally.
            AskedTally& t = asked[lower(what)];
            t.asked += a.asked;
            t.firstTry += a.firstTry;
        }
    }
    // A game neither started nor finished in the range gets no line; minutesInRange comes from the
    // day totals and still includes its time.
    for (auto& [scene, line] : games)
        if (line.started > 0 || line.finished > 0) s.games.push_back(line);
    // Full ties keep the map's order by scene name, because the sort is stable.
    std::stable_sort(s.games.begin(), s.games.end(), [](const GameLine& a, const GameLine& b) {
        return a.started != b.started ? a.started > b.started : a.seconds > b.seconds;
    });
    // Created before any counting, so a kind nobody was asked about still appears, with zeros.
    for (const char* name : kKindNames) s.kinds.push_back(AskedKind{name, 0, 0, {}, {}});
    std::vector<std::vector<std::pair<std::string, AskedTally>>> byKind(4);
    for (auto& [what, a] : asked) {
        int k = askedKind(what);
        // An entry never asked must be dropped: with 0 of 0 it would pass the "went well" test
        // below.
        if (k < 0 || a.asked == 0) continue;
        s.kinds[static_cast<size_t>(k)].asked += a.asked;
        s.kinds[static_cast<size_t>(k)].firstTry += a.firstTry;
        byKind[static_cast<size_t>(k)].push_back({what, a});
    }
    for (size_t k = 0; k < 4; ++k) {
        auto& items = byKind[k];
        // Went well: right at the first try at least four times in five. Hard: wrong first at
        // least every other time. Each list with the clearest cases first.
        std::vector<std::pair<std::string, AskedTally>> well, hard;
        for (auto& it : items) {
            // Whole-number forms of 80% and 50%: 4 of 5 is well (20 >= 20), 1 of 2 is hard (2 <=
            // 2), and 3 of 5 lands in neither list.
            if (it.second.firstTry * 5 >= it.second.asked * 4) well.push_back(it);
            else if (it.second.firstTry * 2 <= it.second.asked) hard.push_back(it);
        }
        // Ordered by the number of first-try answers, not their share: 8 of 10 comes before 5 of
        // 5.
        std::stable_sort(well.begin(), well.end(), [](auto& a, auto& b) { return a.second.firstTry > b.second.firstTry; });
        // Ordered by the number of misses: 2 of 10 (8 misses) comes before 0 of 3.
        std::stable_sort(hard.begin(), hard.end(), [](auto& a, auto& b) {
            return a.second.asked - a.second.firstTry > b.second.asked - b.second.firstTry;
        });
        for (auto& it : well) s.kinds[k].well.push_back(it.first);
        for (auto& it : hard) s.kinds[k].hard.push_back(it.first);
    }
    return s;
}
