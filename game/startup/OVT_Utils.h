#pragma once
// The running iOS version and ages in whole years, for the records' validity and the age gate.
#include "game/startup/RunningDevice.h"

#include <chrono>
#include <optional>

namespace Overture {

class OVT_Utils {
public:
    // None on every platform but iOS.
    static std::optional<Version> GetIOSVersion();
    // Whole years from the birth date to today (the world's calendar date); a birth date later
    // than today gives a negative age.
    static int GetAge(std::chrono::year_month_day birthDate, std::chrono::year_month_day today);
};

} // namespace Overture
