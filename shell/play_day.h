// The calendar day that play is counted on: the device's local date as "YYYY-MM-DD", or a day a
// test (or a trial run) sets. Time played is engine time; only the day comes from the clock.
#pragma once
#include <string>

namespace playday {

// Today, "2027-01-05".
std::string today();
// Sets the day today() gives from now on; "" goes back to the device's clock.
void setToday(const std::string& day);
// The day `n` days before `day` (after it for a negative n); "" when `day` is not a date.
std::string daysBefore(const std::string& day, int n);
// Whole days from `from` to `to` (negative when `to` comes first); 0 when either is not a date.
int daysBetween(const std::string& from, const std::string& to);
// True for a well-formed date "YYYY-MM-DD" that exists.
bool isDay(const std::string& day);
// The short weekday name of a day ("Mon"), "" when it is not a date.
std::string weekday(const std::string& day);

}  // namespace playday
