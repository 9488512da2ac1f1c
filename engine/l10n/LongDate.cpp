#include "engine/l10n/LongDate.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cmath>
#include <limits>
#include <memory>

namespace engine {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

// One formatter for the program: the culture does not change while it runs. Dates are days at
// midnight UTC in a calendar without the Julian switch, so year 1 reads as year 1 both ways.
icu::DateFormat* longDateFormat() {
    static std::unique_ptr<icu::DateFormat> format = [] {
        std::unique_ptr<icu::DateFormat> made(
            icu::DateFormat::createDateInstance(icu::DateFormat::kFull, icu::Locale::getDefault()));
        if (!made) return made;
        UErrorCode status = U_ZERO_ERROR;
        auto calendar = std::make_unique<icu::GregorianCalendar>(icu::Locale::getDefault(), status);
        if (U_SUCCESS(status)) {
            calendar->setGregorianChange(-std::numeric_limits<double>::max(), status);
            calendar->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
            made->adoptCalendar(calendar.release());
        }
        made->setLenient(false);
        return made;
    }();
    return format.get();
}

} // namespace

std::string formatLongDate(std::chrono::year_month_day date) {
    icu::DateFormat* format = longDateFormat();
    if (!format) return {};
    const double days = std::chrono::sys_days(date).time_since_epoch().count();
    icu::UnicodeString text;
    format->format(days * kMillisecondsPerDay, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

std::optional<std::chrono::year_month_day> parseLongDate(std::string_view text) {
    icu::DateFormat* format = longDateFormat();
    if (!format || text.empty()) return std::nullopt;
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::ParsePosition position(0);
    const UDate when = format->parse(unicode, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) return std::nullopt;
    const auto days = static_cast<int>(std::floor(when / kMillisecondsPerDay));
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{days}}};
}

} // namespace engine
