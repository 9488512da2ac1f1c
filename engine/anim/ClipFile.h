#pragma once
// Reads the clips of one rig from a JSON file (content/rigs/*.json; the format is described in
// content/rigs/README.md). A file that can't be read or doesn't follow the format throws
// std::runtime_error with one line naming the file and the place: "rigs/runner.json:
// clips[3] (Run).parts.LeftFoot.rotation[1]: times must grow".
#include "engine/anim/AnimationClip.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using ClipList = std::vector<std::shared_ptr<const AnimationClip>>;

class ClipFile {
public:
    static ClipList load(const std::filesystem::path& file);
    static ClipList parse(std::string_view json, const std::string& fileName);
};

} // namespace engine
