/*
 * Reads a folder of segment files into one library. load() lists the .seg files, sorts them,
 * parses each and files its name under its kind, while the parsed template goes into a map that
 * find() searches. The first problem met throws, so a caller gets a complete library or none.
 */
#include "game/track/SegmentLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game {

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

SegmentLibrary SegmentLibrary::load(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With an error code the iterator becomes the end iterator if the folder can't be opened, so
    // the loop is skipped and the test after it reports the failure.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".seg") files.push_back(entry.path());
    }
    if (error)
        throw std::runtime_error(folder.string() + ": the segment folder cannot be read (" + error.message() + ")");
    // Directory order is unspecified; sorting gives the name lists the same order on every
    // machine, so an index into them means the same segment.
    std::sort(files.begin(), files.end());

    SegmentLibrary library;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        SegmentTemplate segment = parseSegment(readFile(file), file.string(), name);
        switch (segment.kind) {
        case SegmentTemplate::Kind::Buildings: library.buildings_.push_back(name); break;
        case SegmentTemplate::Kind::Obstacle: library.obstacles_.push_back(name); break;
        case SegmentTemplate::Kind::Floor:
            if (!library.floor_.empty()) {
                throw std::runtime_error(file.string() + ": a second floor segment (the first is " + library.floor_ +
                                         ")");
            }
            library.floor_ = name;
            break;
        }
        // Moved last, because the switch above still reads the segment's kind.
        library.templates_.emplace(name, std::move(segment));
    }
    const auto require = [&](bool present, const char* what) {
        if (!present) throw std::runtime_error(folder.string() + ": no " + std::string(what) + " segment");
    };
    require(!library.buildings_.empty(), "building");
    require(!library.obstacles_.empty(), "obstacle");
    require(!library.floor_.empty(), "floor");
    return library;
}

// Null for an unknown name; otherwise a pointer into the map, valid as long as the library's
// entry.
const SegmentTemplate* SegmentLibrary::find(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

} // namespace game
