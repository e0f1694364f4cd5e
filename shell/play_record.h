// The play record: what the child played on this device, day by day, for the parents' page and
// the daily limit. Nothing in it leaves the device.
//
// For each day: the time played, and for each game scene how often it was started and finished,
// the time spent in it, the wrong tries and the hints shown; for each thing asked (a letter, a
// number, a colour, a shape) how often it was asked and how often it was right at the first try.
// Beside the days: how often each pack was finished (its stars), and the day on which a grown-up
// opened play again after the daily limit.
//
// One small JSON file in the data folder, written the way the preferences are (temporary file,
// flush, rename, folder synced), so a kill or a power cut leaves the old record or the new one.
// A file that cannot be read, or one grown past kMaxFileBytes, is set aside (never over an
// earlier copy) with a logged message and the record starts empty. The days older than
// kDaysKept are summed into one total, so the file stays small however long the app is used, and
// a file that would still grow past half of kMaxFileBytes has its oldest days summed up too.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace zb {
class DataFolder;
class Log;
}  // namespace zb

struct GameTally {
    std::string pack;  // the pack the scene belongs to, "" for the Halloween rotation
    int started = 0;
    int finished = 0;  // won
    double seconds = 0;
    int wrong = 0;
    int hints = 0;
};

struct AskedTally {
    int asked = 0;     // questions answered
    int firstTry = 0;  // of those, right at the first try
};

struct DayRecord {
    double seconds = 0;                       // time played
    std::map<std::string, GameTally> games;   // by scene
    std::map<std::string, AskedTally> asked;  // by what was asked ("b", "7", "red", "star")
};

// The days summed up once they are older than the record keeps in detail.
struct EarlierTotals {
    int days = 0;
    double seconds = 0;
    int started = 0;
    int finished = 0;
};

class PlayRecord {
public:
    static constexpr const char* kFile = "play_record.json";
    static constexpr int kDaysKept = 14;  // days kept in detail, today included
    static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

    std::map<std::string, DayRecord> days;  // by day, "YYYY-MM-DD"
    EarlierTotals earlier;
    std::map<std::string, int> packStars;  // pack -> times finished
    std::string unlockedDay;               // the day a grown-up opened play again after the limit

    DayRecord& day(const std::string& d) { return days[d]; }
    const DayRecord* findDay(const std::string& d) const;
    double secondsOn(const std::string& d) const;
    bool empty() const;

    // Sums the days older than `keep` days (counted back from `today`) into `earlier`, and drops
    // days that are not dates or lie after today (a clock set back).
    void sumUpOldDays(const std::string& today, int keep = kDaysKept);

    static std::string serialise(const PlayRecord& r);
    // False when the text is not a record; members of a wrong kind are skipped.
    static bool parse(const std::string& text, PlayRecord& out);

    // Reads the record from the data folder (empty when there is none), setting aside a file
    // that cannot be read and removing what writes killed before their rename left behind.
    static PlayRecord load(const zb::DataFolder& folder, zb::Log& log);
    // Writes it atomically; false (logged) when it cannot.
    bool save(const zb::DataFolder& folder, zb::Log& log) const;
};
