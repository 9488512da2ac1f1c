/*
 * Turns calendar days into full-length localised date text and back through ICU. The public
 * functions come in two pairs, one for the device's culture and one for a named culture; both
 * fetch a cached formatter from longDateFormat and hand it to formatWith or parseWith. The
 * exchange with ICU is in milliseconds since 1970-01-01 UTC, so a day number is multiplied by
 * kMillisecondsPerDay on the way out and divided by it on the way in. The formatters' calendars
 * are set to UTC to match, since another zone could shift the text to a neighbouring day.
 */
#include "engine/l10n/LongDate.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>

namespace engine {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

// Dates are days at midnight UTC in a calendar without the Julian switch, so year 1 reads as year 1
// both ways.
std::unique_ptr<icu::DateFormat> makeFormat(const icu::Locale& locale) {
    // A null result is passed on as it is: formatWith then gives an empty text and parseWith gives
    // no date.
    std::unique_ptr<icu::DateFormat> made(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, locale));
    if (!made) return made;
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = std::make_unique<icu::GregorianCalendar>(locale, status);
    if (U_SUCCESS(status)) {
        calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
        calendar->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
        // The formatter takes ownership of the calendar, hence the release().
        made->adoptCalendar(calendar.release());
    }
    // Leniency is also a setting of the calendar, so this must come after adoptCalendar. Strict
    // parsing refuses a day such as 31 February instead of rolling it over into March.
    made->setLenient(false);
    return made;
}

// One formatter a culture, made at first use: the device's culture does not change while it runs.
icu::DateFormat* longDateFormat(const std::string* culture = nullptr) {
    if (!culture) {
        static std::unique_ptr<icu::DateFormat> device = makeFormat(icu::Locale::getDefault());
        return device.get();
    }
    // Keyed by the culture string as given, so two spellings of one culture get a formatter each.
    // An entry left null by a failed creation is tried again on the next call.
    static std::map<std::string, std::unique_ptr<icu::DateFormat>> named;
    auto& format = named[*culture];
    if (!format) format = makeFormat(icu::Locale::createCanonical(culture->c_str()));
    return format.get();
}

std::string formatWith(icu::DateFormat* format, std::chrono::year_month_day date) {
    if (!format) return {};
    const double days = std::chrono::sys_days(date).time_since_epoch().count();
    icu::UnicodeString text;
    format->format(days * kMillisecondsPerDay, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::optional<std::chrono::year_month_day> parseWith(icu::DateFormat* format, std::string_view text) {
    if (!format || text.empty()) return std::nullopt;
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    const UDate when = format->parse(unicode, position);
    // The error index stays -1 while parsing succeeds. The position must also have reached the
    // end, so a valid date followed by more text is refused.
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) return std::nullopt;
    // Rounds down so that times before 1970 land on their own day: -1 ms gives day -1, 31 December
    // 1969, where truncation would give day 0.
    const auto days = static_cast<int>(std::floor(when / kMillisecondsPerDay));
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

} // namespace

std::string formatLongDate(std::chrono::year_month_day date) { return formatWith(longDateFormat(), date); }

std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text) {
    return parseWith(longDateFormat(), text);
}

std::string formatLongDate(std::chrono::year_month_day date, const std::string& culture) {
    return formatWith(longDateFormat(&culture), date);
}

std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text, const std::string& culture) {
    return parseWith(longDateFormat(&culture), text);
}

} // namespace engine
