#pragma once
// The runner's rig: a blocky figure of 16 named parts (Model, Hips, Torso, Head, the upper and
// lower arms, hands, upper and lower legs and feet, each Left and Right) that the clips of
// content/rigs/runner.json move. Every character wears the same rig and clips; dressRunner
// (CharacterLook.h) paints it and shows the accessories hung on it, hidden until worn.
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class AnimationManager;

// The model under `parent`, its feet at `feet` (local to the parent), standing in its rest pose
// facing +z, painted as character 1 and wearing no accessory.
engine::SceneObject& buildRunnerModel(engine::World& world, engine::SceneObject& parent, const glm::vec3& feet);

// Gives `runner` an Animation holding the clips of content/rigs/runner.json and an AnimationManager
// whose states name them. The model must already be under `runner`.
AnimationManager& addRunnerAnimation(engine::SceneObject& runner, bool isMenu);

} // namespace game
