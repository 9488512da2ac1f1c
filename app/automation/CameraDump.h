#pragma once
// The dump's "camera": the world position of the camera the picture is drawn through, [x, y, z]
// (with its shake); and "zombie": whether the chaser is shown and the clip it plays,
// {"shown": true, "clip": "ZombieRun"}. Each is null when the scene has none.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace lanerunner {

nlohmann::json describeCamera(engine::World& world);
nlohmann::json describeZombie(engine::World& world);

} // namespace lanerunner
