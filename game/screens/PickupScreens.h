#pragma once
// The pickup collector's screens in the run: the list the power-up entries line up in (under the
// run controller's power panel, top left below the lives) and the achievement popup (near the top,
// hidden when idle), wired into the scene's pickup collector.
#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class GameControll;

void buildPickupScreens(engine::World& world, engine::SceneObject& canvas, GameControll& run);

// For script dumps: the live power-up entries in their order with their bars' fill, and the popup
// with its text: {"pwList": [{"name": "mPanel", "fill": 0.5}], "infoWindow": {"shown": true, "text": ""}};
// null outside a run scene.
nlohmann::json pickupScreensState(const engine::World& world);

} // namespace game
