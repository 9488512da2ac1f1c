#include "engine/storage/AsideName.h"

#include <chrono>
#include <ctime>
#include <string>

namespace engine {

namespace {

std::string timestamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

std::filesystem::path unusedAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + timestamp();
    std::filesystem::path candidate = base;
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

} // namespace engine
