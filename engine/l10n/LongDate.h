#pragma once
// Dates as long date text in the culture of the device (ICU's default locale, taken from the
// environment: LC_ALL, LC_MESSAGES, LANG): "Tuesday, December 22, 2026" in US English. Dates are
// calendar days in the proleptic Gregorian calendar, with no time zone. A culture's formatter is
// built when it is first used (a millisecond or two, and the culture's date data in memory), so a
// run that shows no long date never builds one.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string formatLongDate(std::chrono::year_month_day date);
// The date a text in that format names; nothing for any other text (a trailing word included).
std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text);

// The same in a named culture ("en_US", "de_DE"), whatever the device's.
std::string formatLongDate(std::chrono::year_month_day date, const std::string& culture);
std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text, const std::string& culture);

// The earliest date kept as a date: 1 January of the year 1.
inline constexpr std::chrono::year_month_day kEarliestDate{std::chrono::year{1}, std::chrono::January,
                                                           std::chrono::day{1}};

} // namespace engine
