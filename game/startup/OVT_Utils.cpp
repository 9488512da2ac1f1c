/*
 * Reads the iOS version from the current RunningDevice and works out ages from calendar dates.
 */
#include "game/startup/OVT_Utils.h"

namespace Overture {

std::optional<Version> OVT_Utils::GetIOSVersion() {
    const RunningDevice& device = RunningDevice::current();
    if (device.platform != Platform::IPhone) return std::nullopt;
    return device.iosVersion;
}

int OVT_Utils::GetAge(std::chrono::year_month_day birthDate, std::chrono::year_month_day today) {
    int age = static_cast<int>(today.year()) - static_cast<int>(birthDate.year());
    const unsigned month = static_cast<unsigned>(today.month());
    const unsigned birthMonth = static_cast<unsigned>(birthDate.month());
    // Before the birthday one year comes off: 2010 to 2024 is 14, but born on 15 June, 14 June
    // still gives 13.
    if (month < birthMonth || (month == birthMonth && today.day() < birthDate.day())) --age;
    return age;
}

} // namespace Overture
