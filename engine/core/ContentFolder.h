#pragma once
// Where the game's content files are (sounds, shaders, rigs, models, settings), as the program found it at
// start; reachable from the world (world.system<ContentFolder>()) for code that reads content by
// name. Nothing of the content folder is compiled into the engine.
#include "engine/core/System.h"

#include <filesystem>
#include <utility>

namespace engine {

class ContentFolder : public System {
public:
    explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    // A file or folder inside it, by its relative path ("rigs/runner.json").
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return root_ / relative; }

private:
    std::filesystem::path root_;
};

} // namespace engine
