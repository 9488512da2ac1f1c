#pragma once
// The dump's "animation": the current state of every AnimationManager by the name of its object,
// {"Player": "Run"}; null when the scene has none.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace lanerunner {

nlohmann::json describeAnimation(engine::World& world);

} // namespace lanerunner
