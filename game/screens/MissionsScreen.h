#pragma once
// The missions screen of the menu, `achivementPanel`: one cell per mission with the item's picture
// and its label (progress or reward), filled by MissionsList when the panel is first shown, and a
// button to close it. The menu opens it with its "Missions" button.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

// Builds the hidden panel on `canvas` and its opening button on `menu`.
void buildMissionsScreen(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& menu);

} // namespace game
