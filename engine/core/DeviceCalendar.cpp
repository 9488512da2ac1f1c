/*
 * Answers what day it is and turns dates into ISO text and back. A date held in fixed_ wins over
 * the machine's clock, which is read anew on each call. Parsing gives nothing for malformed text
 * or impossible dates.
 */
#include "engine/core/DeviceCalendar.h"

#include "engine/core/World.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace engine {

std::chrono::year_month_day DeviceCalendar::today() const {
    if (fixed_) return *fixed_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 126 and 11 become December 2026.
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

std::chrono::year_month_day DeviceCalendar::todayIn(const World& world) {
    if (const auto* calendar = world.system<DeviceCalendar>()) return calendar->today();
    // A temporary calendar has no fixed date, so this reads the machine's clock.
    return DeviceCalendar().today();
}

std::string DeviceCalendar::isoDate(std::chrono::year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<std::chrono::year_month_day> DeviceCalendar::parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&](size_t from, size_t length) -> std::optional<int> {
        int value = 0;
        const char* first = text.data() + from;
        auto [end, ec] = std::from_chars(first, first + length, value);
        // Stopping early means a stray character: "1x" parses as 1 but ends one short.
        if (ec != std::errc() || end != first + length) return std::nullopt;
        return value;
    };
    const auto y = number(0, 4), m = number(5, 2), d = number(8, 2);
    // from_chars accepts a minus sign, so "-1" must go before the unsigned casts.
    if (!y || !m || !d || *m < 1 || *d < 1) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*m)},
                                           std::chrono::day{static_cast<unsigned>(*d)}};
    // Rejects days the month lacks, such as 2026-02-30.
    if (!date.ok()) return std::nullopt;
    return date;
}

} // namespace engine
