#pragma once
// What the flow records are tested against: the platform the game runs on, the iOS system version
// where there is one and the log the validity rule writes to. The game sets it once at start; tests
// set another device with ScopedDevice. Today's date is the world's calendar's, the one date every
// part of the game sees (`--date`, a script's `date`).
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Overture {

// Platform identifiers as the records list them ("OnlyEnableOn": ["IPhone"]). The iPhone is 8.
enum class Platform : int { Linux = 1, Windows = 2, MacOS = 3, Android = 4, Web = 5, IPhone = 8 };

std::optional<Platform> platformNamed(std::string_view name);
std::string_view platformName(Platform platform);

// A system version, compared major first.
struct Version {
    int major = 0;
    int minor = 0;
    auto operator<=>(const Version&) const = default;
    std::string text() const;
    // "17.4", "16" (minor 0); none for anything else.
    static std::optional<Version> parse(std::string_view text);
};

struct RunningDevice {
    Platform platform = Platform::Linux;
    std::optional<Version> iosVersion;         // set on iOS only
    std::function<void(std::string_view)> log; // information lines

    // The device the game runs on: this desktop, the log to stderr.
    static RunningDevice thisDesktop();
    static const RunningDevice& current();
    static void setCurrent(RunningDevice device);
};

// Replaces the running device for a scope (tests).
class ScopedDevice {
public:
    explicit ScopedDevice(RunningDevice device);
    ~ScopedDevice();
    ScopedDevice(const ScopedDevice&) = delete;
    ScopedDevice& operator=(const ScopedDevice&) = delete;

private:
    RunningDevice saved_;
};

} // namespace Overture
