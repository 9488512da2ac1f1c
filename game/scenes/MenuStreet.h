#pragma once
// What the menu shows behind its buttons: the runner idling on a bit of street, facing the camera,
// with houses behind it. Places the scene's camera to frame it.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

// Returns the character ("MenuCharacter"), whose AnimationManager has isMenu set.
engine::SceneObject& buildMenuStreet(engine::World& world, engine::SceneObject& camera);

} // namespace game
