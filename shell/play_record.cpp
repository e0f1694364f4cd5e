/*
 * Keeps the play record in memory and moves it to and from JSON in the data folder. load() tidies
 * up, checks the size and hands the text to parse(), which takes what is well formed and leaves
 * out or zeroes the rest; save() goes through serialise() and shortens a copy when the text is too
 * long. sumUpOldDays() serves both the daily upkeep and that shortening. serialise() and parse()
 * must change together, as game and asked tallies are stored by position without names.
 */
#include "shell/play_record.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/data_folder.h"
#include "platform/core/log.h"
#include "shell/play_day.h"

namespace {

using nlohmann::json;

// Absent, not whole, negative or too large for an int all give 0, so one bad member does not cost
// the rest of the record.
int intOf(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= INT32_MAX
               ? static_cast<int>(it->get<long long>())
               : 0;
}

double secondsOf(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return 0;
    double s = it->get<double>();
    return s >= 0 && s < 1e9 ? s : 0;
}

// Seconds kept to a hundredth: enough for minutes, and short in the file.
double rounded(double seconds) { return std::round(seconds * 100) / 100; }

int countOf(const json& v) {
    return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= INT32_MAX
               ? static_cast<int>(v.get<long long>())
               : 0;
}

// A game's tally, short: [pack, started, finished, seconds, wrong, hints].
json gameJson(const GameTally& g) {
    return json::array({g.pack, g.started, g.finished, rounded(g.seconds), g.wrong, g.hints});
}

// A wrong length or a pack that is not text refuses the entry before `g` is touched. A bad number
// only becomes 0 and the entry is kept.
bool gameOf(const json& j, GameTally& g) {
    if (!j.is_array() || j.size() != 6 || !j[0].is_string()) return false;
    g.pack = j[0].get<std::string>();
    g.started = countOf(j[1]);
    g.finished = countOf(j[2]);
    g.seconds = j[3].is_number() && j[3].get<double>() >= 0 && j[3].get<double>() < 1e9 ? j[3].get<double>() : 0;
    g.wrong = countOf(j[4]);
    g.hints = countOf(j[5]);
    return true;
}

// Uses the form of rename that reports through `ec` instead of throwing, so a failure ends in a
// log line and loading goes on.
void setAside(const std::string& file, const std::string& why, zb::Log& log) {
    std::string aside = zb::asideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec)
        log.error("play record: '" + file + "' " + why + "; it could not be set aside (" + ec.message() +
                  "), starting a new record");
    else log.error("play record: '" + file + "' " + why + "; kept aside as '" + aside + "', starting a new record");
}

}  // namespace

// Looks without adding, unlike day(), which creates an entry for a day it does not know.
const DayRecord* PlayRecord::findDay(const std::string& d) const {
    auto it = days.find(d);
    return it == days.end() ? nullptr : &it->second;
}

double PlayRecord::secondsOn(const std::string& d) const {
    const DayRecord* r = findDay(d);
    return r ? r->seconds : 0;
}

// A day unlocked by a grown-up does not count as content.
bool PlayRecord::empty() const { return days.empty() && earlier.days == 0 && packStars.empty(); }

void PlayRecord::sumUpOldDays(const std::string& today, int keep) {
    for (auto it = days.begin(); it != days.end();) {
        int age = playday::daysBetween(it->first, today);
        // isDay() is needed as well as the age, because daysBetween() gives 0 for a bad date and
        // the entry would pass for today's.
        if (!playday::isDay(it->first) || age < 0) {
            it = days.erase(it);
            continue;
        }
        // Today has age 0, so with keep = 14 a day of age 13 stays and one of age 14 is summed up.
        if (age < keep) {
            ++it;
            continue;
        }
        // Only time, starts and finishes have a total. Wrong tries, hints and what was asked are
        // dropped with the day.
        ++earlier.days;
        earlier.seconds += it->second.seconds;
        for (auto& [scene, g] : it->second.games) {
            earlier.started += g.started;
            earlier.finished += g.finished;
        }
        // erase() returns the next entry; the old iterator is no longer valid.
        it = days.erase(it);
    }
}

std::string PlayRecord::serialise(const PlayRecord& r) {
    // Created as an object so that an empty map is written as {} and not as null.
    json daysJson = json::object();
    for (auto& [d, day] : r.days) {
        json games = json::object();
        for (auto& [scene, g] : day.games) games[scene] = gameJson(g);
        json asked = json::object();
        for (auto& [what, a] : day.asked) asked[what] = json::array({a.asked, a.firstTry});
        daysJson[d] = {{"seconds", rounded(day.seconds)}, {"games", games}, {"asked", asked}};
    }
    json stars = json::object();
    for (auto& [pack, n] : r.packStars) stars[pack] = n;
    json j = {{"record", 1},
              {"days", daysJson},
              {"earlier",
               {{"days", r.earlier.days},
                {"seconds", rounded(r.earlier.seconds)},
                {"started", r.earlier.started},
                {"finished", r.earlier.finished}}},
              {"packStars", stars},
              {"unlockedDay", r.unlockedDay}};
    return j.dump() + "\n";
}

bool PlayRecord::parse(const std::string& text, PlayRecord& out) {
    // The last argument turns exceptions off: broken text comes back as a discarded value.
    json j = json::parse(text, nullptr, false);
    // Only the presence of "record" is tested, not its value. `out` is replaced after this check,
    // so a refusal leaves it as it was.
    if (j.is_discarded() || !j.is_object() || !j.contains("record")) return false;
    out = PlayRecord{};
    if (auto it = j.find("days"); it != j.end() && it->is_object())
        for (auto d = it->begin(); d != it->end(); ++d) {
            if (!d->is_object() || !playday::isDay(d.key())) continue;
            DayRecord& day = out.days[d.key()];
            day.seconds = secondsOf(*d, "seconds");
            if (auto g = d->find("games"); g != d->end() && g->is_object())
                for (auto s = g->begin(); s != g->end(); ++s)
                    if (GameTally t; gameOf(*s, t)) day.games[s.key()] = t;
            if (auto a = d->find("asked"); a != d->end() && a->is_object())
                for (auto s = a->begin(); s != a->end(); ++s)
                    if (s->is_array() && s->size() == 2 && (*s)[0].is_number_integer() && (*s)[1].is_number_integer()) {
                        int asked = (*s)[0].get<int>(), first = (*s)[1].get<int>();
                        // First tries may not exceed the times asked, which keeps the share on the
                        // parents' page at 1 or less.
                        if (asked >= 0 && first >= 0 && first <= asked) day.asked[s.key()] = {asked, first};
                    }
        }
    if (auto it = j.find("earlier"); it != j.end() && it->is_object()) {
        out.earlier.days = intOf(*it, "days");
        out.earlier.seconds = secondsOf(*it, "seconds");
        out.earlier.started = intOf(*it, "started");
        out.earlier.finished = intOf(*it, "finished");
    }
    if (auto it = j.find("packStars"); it != j.end() && it->is_object())
        for (auto p = it->begin(); p != it->end(); ++p)
            if (p->is_number_integer() && p->get<long long>() > 0 && p->get<long long>() <= INT32_MAX)
                out.packStars[p.key()] = p->get<int>();
    if (auto it = j.find("unlockedDay"); it != j.end() && it->is_string()) out.unlockedDay = it->get<std::string>();
    return true;
}

PlayRecord PlayRecord::load(const zb::DataFolder& folder, zb::Log& log) {
    PlayRecord r;
    std::string file = folder.path(kFile);
    if (file.empty()) return r;  // no data folder: kept in memory only
    // Done before looking for the record, so leftovers go even when no record was ever completed.
    if (int n = zb::removeStaleTemporaries(file))
        log.info("play record: removed " + std::to_string(n) + " unfinished writes");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return r;
    auto size = std::filesystem::file_size(file, ec);
    // The size is checked before reading, so a huge file is never taken into memory. When the size
    // cannot be found, the read below decides.
    if (!ec && size > kMaxFileBytes) {
        setAside(
            file,
            "is " + std::to_string(size) + " bytes, over the " + std::to_string(kMaxFileBytes) + " a play record may hold",
            log);
        return r;
    }
    auto text = folder.readText(kFile);
    if (!text) {
        log.error("play record: '" + file + "' could not be opened; starting a new record");
        return r;
    }
    if (!parse(*text, r)) {
        r = PlayRecord{};
        setAside(file, "could not be read", log);
    }
    return r;
}

bool PlayRecord::save(const zb::DataFolder& folder, zb::Log& log) const {
    // Having no data folder is a normal state and not a failure, hence true.
    if (folder.root().empty()) return true;  // kept in memory only
    std::string text = serialise(*this);
    // Half of 512 * 1024 is 262144 bytes, which leaves a wide margin below the size load()
    // refuses.
    if (text.size() > kMaxFileBytes / 2) {
        // Days far fuller than any child plays: the oldest are summed up until the file fits,
        // so it can always be read again.
        PlayRecord smaller = *this;
        while (text.size() > kMaxFileBytes / 2 && smaller.days.size() > 1) {
            // Ages are counted from the newest day. With n different days the oldest is at least n
            // - 1 days back, so each round sums up at least one and the loop ends. Gaps can take
            // several at once: the 1st, 2nd and 10th give keep = 2 and ages 9 and 8, leaving the
            // 10th. Only the copy shrinks; the record in memory keeps its detail.
            smaller.sumUpOldDays(smaller.days.rbegin()->first, static_cast<int>(smaller.days.size()) - 1);
            text = serialise(smaller);
        }
        log.warn("play record: the oldest days were summed up to keep the file small");
    }
    if (!folder.writeText(kFile, text)) {
        log.error("play record: could not write '" + folder.path(kFile) + "'");
        return false;
    }
    return true;
}
