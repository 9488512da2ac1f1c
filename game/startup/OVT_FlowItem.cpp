/*
 * Decides whether a flow record applies to the running device. The switch and the platform lists
 * are tested first, and only an iPhone goes on to validOnIOS, which turns the float bounds into
 * versions, logs them and compares.
 */
#include "game/startup/OVT_FlowItem.h"

#include <algorithm>
#include <cmath>

namespace Overture {

namespace {

bool contains(const std::vector<Platform>& list, Platform platform) {
    return std::find(list.begin(), list.end(), platform) != list.end();
}

// The bound as its "0.0" text reads back as a version: one decimal, halves away from zero.
std::optional<Version> boundVersion(float bound) {
    // Working in whole tenths avoids float residue: 12.4 gives 124 and so version 12.4, while
    // 12.25 rounds to 123 and reads as 12.3. A negative bound has no version.
    const long tenths = std::lround(static_cast<double>(bound) * 10.0);
    if (tenths < 0) return std::nullopt;
    return Version{static_cast<int>(tenths / 10), static_cast<int>(tenths % 10)};
}

std::string format(std::string text, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), arg);
    }
    return text;
}

} // namespace

bool OVT_FlowItem::EnabledAndOnCorrectSystem() const {
    if (!enable) return false;
    const RunningDevice& device = RunningDevice::current();
    // The disable list wins when a platform is on both lists; an empty enable list allows every
    // platform.
    if (contains(OnlyDisableOn, device.platform)) return false;
    if (!OnlyEnableOn.empty() && !contains(OnlyEnableOn, device.platform)) return false;
    if (device.platform != Platform::IPhone) return true;
    return validOnIOS(device);
}

bool OVT_FlowItem::validOnIOS(const RunningDevice& device) const {
    if (minIOSVersion < 1.0f) minIOSVersion = 1.0f;
    const auto min = boundVersion(minIOSVersion);
    const auto max = boundVersion(maxIOSVersion);
    const std::string deviceText = device.iosVersion ? device.iosVersion->text() : "";
    device.log("Dialog Name: " + name);
    device.log("IOS Version: " + deviceText);
    device.log("Min IOS Version: " + (min ? min->text() : ""));
    device.log("Max IOS Version: " + (max ? max->text() : ""));
    // A missing device version or bound makes the item invalid, and a device exactly on a bound
    // passes.
    const bool valid = device.iosVersion && min && max && *device.iosVersion >= *min && *device.iosVersion <= *max;
    device.log(
        format(valid ? "OVT Item {0} valid on IOS {1}" : "OVT Item {0} NOT valid on IOS {1}", {name, deviceText}));
    return valid;
}

} // namespace Overture
