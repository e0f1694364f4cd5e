/*
 * Does date arithmetic on "YYYY-MM-DD" strings by turning them into day numbers and back. parse()
 * is the one way in: it refuses text that is not an existing date, and the functions built on it
 * then answer with an empty string, 0 or false. today() reads the device's clock unless setToday()
 * has stored a day, which is shared by the whole process and not checked.
 */
#include "shell/play_day.h"

#include <cstdio>
#include <ctime>
#include <optional>

namespace playday {

namespace {

std::string& setDay() {
    static std::string day;
    return day;
}

// Days since 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
long daysFromCivil(int y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are moved down first: -1 must land in era
    // -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // March is month 0 here. The formula gives the days before each month: 0 for March, 155 / 5 =
    // 31 for April.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void civilFromDays(long z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so the last day of an era, 146096, gives year 399
    // and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe) + static_cast<int>(era) * 400 + (m <= 2);
}

bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::optional<long> parse(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
    // With digits alone let through, std::stoi below cannot throw or accept a sign or a space.
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (day[i] < '0' || day[i] > '9') return std::nullopt;
    int y = std::stoi(day.substr(0, 4));
    unsigned m = static_cast<unsigned>(std::stoi(day.substr(5, 2))), d = static_cast<unsigned>(std::stoi(day.substr(8, 2)));
    static const unsigned kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it indexes the table. The comparison adds one day for a leap
    // February, so 2024-02-29 passes and 2023-02-29 does not.
    if (m < 1 || m > 12 || d < 1 || d > kLength[m - 1] + (m == 2 && leap(y))) return std::nullopt;
    return daysFromCivil(y, m, d);
}

std::string format(long days) {
    int y;
    unsigned m, d;
    civilFromDays(days, y, m, d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", y, m, d);
    return text;
}

}  // namespace

std::string today() {
    if (!setDay().empty()) return setDay();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void setToday(const std::string& day) { setDay() = day; }

std::string daysBefore(const std::string& day, int n) {
    auto d = parse(day);
    return d ? format(*d - n) : std::string();
}

int daysBetween(const std::string& from, const std::string& to) {
    auto a = parse(from), b = parse(to);
    // The 0 for a bad date looks like "same day"; callers that must tell them apart ask isDay()
    // too.
    return a && b ? static_cast<int>(*b - *a) : 0;
}

bool isDay(const std::string& day) { return parse(day).has_value(); }

std::string weekday(const std::string& day) {
    static const char* const kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    auto d = parse(day);
    // 1970-01-01 was a Thursday.
    return d ? kNames[((*d % 7) + 7 + 4) % 7] : std::string();
}

}  // namespace playday
