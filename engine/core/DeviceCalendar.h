#pragma once
// The device's local calendar date as the game sees it: the machine's clock in its own time zone,
// unless a date was set (a script's `date`, `--date`), which then holds until another is set, so
// tests can cross days, months and years at once.
#include "engine/core/System.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class World;

class DeviceCalendar : public System {
public:
    std::chrono::year_month_day today() const;
    void setToday(std::chrono::year_month_day date) { fixed_ = date; }
    void useMachineClock() { fixed_.reset(); }
    // The date of the world's calendar; the machine's for a world without one.
    static std::chrono::year_month_day todayIn(const World& world);

    // "2026-12-22" as a valid date, else nothing.
    static std::optional<std::chrono::year_month_day> parseIsoDate(std::string_view text);
    static std::string isoDate(std::chrono::year_month_day date); // "2026-12-22"

private:
    std::optional<std::chrono::year_month_day> fixed_;
};

} // namespace engine
