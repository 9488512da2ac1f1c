#pragma once
// The menu's language choice: a Language button on the main panel opens a panel with one button per
// shipped language, each written in its own language and font; pressing one makes it the game's
// language (kept for the next start) and closes the panel.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

void buildLanguageScreen(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainPanel);

} // namespace game
