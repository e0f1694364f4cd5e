#include "shell/play_day.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace playday {

namespace {

namespace chr = std::chrono;

std::string& setDay() {
    static std::string day;
    return day;
}

std::optional<chr::sys_days> parse(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (day[i] < '0' || day[i] > '9') return std::nullopt;
    chr::year_month_day ymd{chr::year(std::stoi(day.substr(0, 4))), chr::month(static_cast<unsigned>(std::stoi(day.substr(5, 2)))),
                            chr::day(static_cast<unsigned>(std::stoi(day.substr(8, 2))))};
    if (!ymd.ok()) return std::nullopt;
    return chr::sys_days(ymd);
}

std::string format(chr::sys_days d) {
    chr::year_month_day ymd(d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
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
    return d ? format(*d - chr::days(n)) : std::string();
}

int daysBetween(const std::string& from, const std::string& to) {
    auto a = parse(from), b = parse(to);
    return a && b ? static_cast<int>((*b - *a).count()) : 0;
}

bool isDay(const std::string& day) { return parse(day).has_value(); }

std::string weekday(const std::string& day) {
    static const char* const kNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    auto d = parse(day);
    return d ? kNames[chr::weekday(*d).c_encoding()] : std::string();
}

}  // namespace playday
