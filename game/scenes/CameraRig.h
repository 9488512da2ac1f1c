#pragma once
// The run's camera: a follow rig (CameraPos) carrying the camera itself as a child, so the shake
// (CameraShake, on the camera) moves it around its resting place while the rig follows the runner.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

// Returns the camera (the rig's child).
engine::SceneObject& buildCameraRig(engine::World& world);

} // namespace game
