/*
 * Builds a name from the file's path and the current UTC second, then counts up until neither it
 * nor a companion name exists.
 */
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

std::filesystem::path unusedAsideName(const std::filesystem::path& file,
                                      std::initializer_list<const char*> companionSuffixes) {
    const auto taken = [companionSuffixes](const std::string& name) {
        std::error_code ignored;
        // Looks at the link itself, so a dangling symbolic link also counts as taken.
        if (std::filesystem::exists(std::filesystem::symlink_status(name, ignored))) return true;
        for (const char* suffix : companionSuffixes) {
            if (std::filesystem::exists(std::filesystem::symlink_status(name + suffix, ignored))) return true;
        }
        return false;
    };
    const std::string base = file.string() + ".damaged-" + timestamp();
    std::string candidate = base;
    // Numbering starts at 2 because the plain name is the first: two moves of one file within a
    // second give base, then base-2.
    for (int n = 2; taken(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

} // namespace engine
