#pragma once
// The runner's rig: a blocky figure of 16 named parts (Model, Hips, Torso, Head, the upper and
// lower arms, hands, upper and lower legs and feet, each Left and Right) that the clips of
// content/rigs/runner.json move, read from content/models/runner.glb. Every character wears the same
// rig and clips; a look gives its skin (a picture of content/models/skins/) and may add accessories.
#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class AnimationManager;

struct RunnerLook {
    // The picture the model is painted with, by its name in the model library.
    std::string skin = "skins/runner";
    // Called with the finished model, to hang accessories on its parts (findDescendant by name).
    std::function<void(engine::World&, engine::SceneObject& model)> accessories;
};

// The model under `parent`, its feet at `feet` (local to the parent), standing in its rest pose
// facing +z.
engine::SceneObject& buildRunnerModel(engine::World& world, engine::SceneObject& parent, const glm::vec3& feet,
                                      const RunnerLook& look = {});

// Gives `runner` an Animation holding the clips of content/rigs/runner.json and an AnimationManager
// whose states name them. The model must already be under `runner`.
AnimationManager& addRunnerAnimation(engine::SceneObject& runner, bool isMenu);

} // namespace game
