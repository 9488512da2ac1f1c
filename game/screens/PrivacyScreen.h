#pragma once
// The menu's review of the startup answers: a "Privacy" button opens the review menu of the startup
// flow over the menu, where the player reads the terms and the privacy policy again, changes the ad
// and language answers, or asks for every question again at the next start.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

void buildPrivacyEntry(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& menu);

} // namespace game
