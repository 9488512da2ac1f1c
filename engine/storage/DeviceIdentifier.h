#pragma once
// This device's unique identifier: stable per machine, so data bound to it are found again on
// every launch. The system's machine id where there is one, else a random identifier made once
// and kept in the data folder. (A `--device-id` override is the caller's business.)
#include "engine/core/Log.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The files that may hold the system's machine id, in the order they are tried.
std::vector<std::filesystem::path> systemMachineIdFiles();

// A kept file that holds no identifier is moved aside, never overwritten (saved data are bound to
// what it held), with one error line on `log`. Throws std::runtime_error when no machine id
// exists and the kept identifier can't be written, or the unusable file can't be moved aside.
std::string deviceIdentifier(const std::filesystem::path& dataFolder, Log& log,
                             const std::vector<std::filesystem::path>& machineIdFiles = systemMachineIdFiles());

inline constexpr const char* kDeviceIdFileName = "device-id";

} // namespace engine
