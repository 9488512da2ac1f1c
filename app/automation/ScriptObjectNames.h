#pragma once
// The names scripts use for UI objects (in `dump` and `tap`): an object's own name when no other UI
// object of the world has it, else its path from the root ("Canvas/PausePanel/isRestart"), and when
// even the path is shared, the path with "#2", "#3", ... after the first. Hidden objects count too,
// so a name stays the same while panels open and close. Unnamed objects have no script name.
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace lanerunner {

struct ScriptObjectName {
    std::string name;
    engine::SceneObject* object;
};

// Every named object with a UI rectangle, in the world's order.
std::vector<ScriptObjectName> scriptObjectNames(const engine::World& world);

} // namespace lanerunner
