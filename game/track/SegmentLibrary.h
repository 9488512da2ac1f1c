#pragma once
// Every segment template of a content folder (the *.seg files of content/segments), read once:
// the building segments, the obstacle segments and the one floor segment, each under its file name
// without the extension. A bad file throws std::runtime_error with one line naming the file, the
// line and the problem ("FILE:LINE: problem"); a folder without a building, an obstacle or exactly
// one floor segment, or a file that can't be read, throws "FILE: problem".
#include "game/track/SegmentTemplate.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

class SegmentLibrary {
public:
    static SegmentLibrary load(const std::filesystem::path& folder);

    const SegmentTemplate* find(const std::string& name) const;
    // Names in file-name order.
    const std::vector<std::string>& buildings() const { return buildings_; }
    const std::vector<std::string>& obstacles() const { return obstacles_; }
    const std::string& floor() const { return floor_; }
    const std::map<std::string, SegmentTemplate>& all() const { return templates_; }

private:
    std::map<std::string, SegmentTemplate> templates_;
    std::vector<std::string> buildings_;
    std::vector<std::string> obstacles_;
    std::string floor_;
};

} // namespace game
