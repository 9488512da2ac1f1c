#pragma once
// The runner's rig: a blocky figure of 16 named parts (Model, Hips, Torso, Head, the upper and
// lower arms, hands, upper and lower legs and feet, each Left and Right) that the clips of
// content/rigs/runner.json move. Every character wears the same rig and clips; a look gives its
// colours and may add accessories to the parts.
#include <glm/glm.hpp>

#include <functional>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class AnimationManager;

struct RunnerLook {
    glm::vec4 skin{0.96f, 0.76f, 0.6f, 1};
    glm::vec4 shirt{0.2f, 0.55f, 0.95f, 1};
    glm::vec4 trousers{0.18f, 0.2f, 0.35f, 1};
    glm::vec4 shoes{0.95f, 0.95f, 0.95f, 1};
    glm::vec4 hair{0.35f, 0.2f, 0.1f, 1};
    glm::vec4 cap{0.95f, 0.3f, 0.2f, 1};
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
