#pragma once
// A fault in a content file, as the one line the start stops with: "FILE:LINE: problem" for a
// file with lines (a segment), "FILE: problem" for the others ("FILE: place: problem" where the
// loader names a place inside the file, as the rigs' does).
#include <filesystem>
#include <stdexcept>
#include <string>

namespace game {

class ContentError : public std::runtime_error {
public:
    // A loader's own line, already naming the file.
    explicit ContentError(const std::string& line) : std::runtime_error(line) {}
    ContentError(const std::filesystem::path& file, const std::string& problem);
    ContentError(const std::filesystem::path& file, int line, const std::string& problem);
};

} // namespace game
