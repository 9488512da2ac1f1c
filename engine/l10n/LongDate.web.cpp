#include "engine/l10n/LongDate.h"

#include <emscripten.h>

#include <cstdlib>

// In the browser the long date is Intl's full date style at UTC, in the page's language (the
// device's culture) or a named one. A text is read back by finding the date whose long form it is:
// its numbers give the day and the year, the month is the one whose name the text holds, and the
// date counts only when it formats back to exactly the text, as a strict parse would.
namespace engine {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

// clang-format off
EM_JS(char*, browserLongDate, (double milliseconds, const char* culture), {
    try {
        const name = UTF8ToString(culture).split("_").join("-");
        const tags = name ? [name] : navigator.languages;
        const format = new Intl.DateTimeFormat(tags, {dateStyle : "full", timeZone : "UTC"});
        return laneRunnerText(format.format(new Date(milliseconds)));
    } catch (e) {
        return 0;
    }
});

// The day (milliseconds since 1970 at UTC) whose long form is the text, or NaN.
EM_JS(double, browserParseLongDate, (const char* text, const char* culture), {
    try {
        const wanted = UTF8ToString(text);
        const name = UTF8ToString(culture).split("_").join("-");
        const tags = name ? [name] : navigator.languages;
        const format = new Intl.DateTimeFormat(tags, {dateStyle : "full", timeZone : "UTC"});
        const numbers = (wanted.match(new RegExp("[0-9]+", "g")) || []).map(Number);
        for (const year of numbers) {
            for (const day of numbers) {
                if (day < 1 || day > 31) continue;
                for (let month = 0; month < 12; ++month) {
                    const when = new Date(0);
                    when.setUTCFullYear(year, month, day);
                    if (when.getUTCDate() != day) continue;
                    if (format.format(when) === wanted) return when.getTime();
                }
            }
        }
        return NaN;
    } catch (e) {
        return NaN;
    }
});

// clang-format on

std::string formatIn(std::chrono::year_month_day date, const std::string& culture) {
    const double days = std::chrono::sys_days(date).time_since_epoch().count();
    char* text = browserLongDate(days * kMillisecondsPerDay, culture.c_str());
    if (!text) return {};
    std::string out = text;
    std::free(text);
    return out;
}

std::optional<std::chrono::year_month_day> parseIn(std::string_view text, const std::string& culture) {
    if (text.empty()) return std::nullopt;
    const double when = browserParseLongDate(std::string(text).c_str(), culture.c_str());
    if (when != when) return std::nullopt; // NaN
    const auto days = static_cast<int>(when / kMillisecondsPerDay);
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

} // namespace

std::string formatLongDate(std::chrono::year_month_day date) { return formatIn(date, {}); }

std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text) { return parseIn(text, {}); }

std::string formatLongDate(std::chrono::year_month_day date, const std::string& culture) {
    return formatIn(date, culture);
}

std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text, const std::string& culture) {
    return parseIn(text, culture);
}

} // namespace engine
