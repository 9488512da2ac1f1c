/*
 * Keeps one device description for the whole program and converts platform names and version
 * texts. current() and setCurrent() both work on the object inside running(), and ScopedDevice
 * swaps it for a while through them.
 */
#include "game/startup/RunningDevice.h"

#include <charconv>
#include <iostream>
#include <utility>

namespace Overture {

namespace {

constexpr std::pair<Platform, std::string_view> kPlatformNames[] = {
    {Platform::Linux, "Linux"},     {Platform::Windows, "Windows"}, {Platform::MacOS, "MacOS"},
    {Platform::Android, "Android"}, {Platform::Web, "Web"},         {Platform::IPhone, "IPhone"},
};

// Built on the first call, so it is ready even for code that runs while globals are being
// initialised.
RunningDevice& running() {
    static RunningDevice device = RunningDevice::thisDesktop();
    return device;
}

// The whole text must be a number: "4a" stops early, an empty text is an error, and "-1" is read
// but refused.
std::optional<int> wholeNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

} // namespace

std::optional<Platform> platformNamed(std::string_view name) {
    for (const auto& [platform, text] : kPlatformNames)
        if (text == name) return platform;
    return std::nullopt;
}

std::string_view platformName(Platform platform) {
    for (const auto& [value, text] : kPlatformNames)
        if (value == platform) return text;
    return "?";
}

std::string Version::text() const { return std::to_string(major) + "." + std::to_string(minor); }

std::optional<Version> Version::parse(std::string_view text) {
    const auto dot = text.find('.');
    // Without a dot the whole text is the major part, so "16" gives 16.0. "17.4.1" leaves "4.1" as
    // the minor part and gives none.
    auto major = wholeNumber(text.substr(0, dot));
    if (!major) return std::nullopt;
    if (dot == std::string_view::npos) return Version{*major, 0};
    auto minor = wholeNumber(text.substr(dot + 1));
    if (!minor) return std::nullopt;
    return Version{*major, *minor};
}

RunningDevice RunningDevice::thisDesktop() {
    RunningDevice device;
#if defined(_WIN32)
    device.platform = Platform::Windows;
#elif defined(__APPLE__)
    device.platform = Platform::MacOS;
#else
    device.platform = Platform::Linux;
#endif
    device.log = [](std::string_view line) { std::clog << line << '\n'; };
    return device;
}

const RunningDevice& RunningDevice::current() { return running(); }

void RunningDevice::setCurrent(RunningDevice device) { running() = std::move(device); }

ScopedDevice::ScopedDevice(RunningDevice device) : saved_(RunningDevice::current()) {
    RunningDevice::setCurrent(std::move(device));
}

// Puts back the device saved at construction, so nested scopes must end in reverse order, as local
// variables do.
ScopedDevice::~ScopedDevice() { RunningDevice::setCurrent(std::move(saved_)); }

} // namespace Overture
