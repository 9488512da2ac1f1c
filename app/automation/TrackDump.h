#pragma once
// The dump's "track": the live segments of both chains, oldest first, with the z of each and the
// template it was made from: {"buildings": [{"z": -95000, "template": "corner-shops"}, ...],
// "obstacles": [...]}; null when the scene has no track generator.
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace lanerunner {

nlohmann::json describeTrack(engine::World& world);

} // namespace lanerunner
