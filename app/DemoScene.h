#pragma once
// The renderer's test scene: a curving, fogged three-lane track far from the origin with a few
// hundred objects (ground, buildings, barriers, coins), a blocky runner and a red marker box at a
// known place ahead of the camera. Shown by `lanerunner --demo`, drawn by the look-and-feel test and
// the rendering benchmark. Kept out of the game: it only exercises the engine.
#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
class SceneObject;
class World;
} // namespace engine

namespace lanerunner {

struct DemoScene {
    std::shared_ptr<engine::Material> track;               // curving, untextured: most objects
    std::vector<std::shared_ptr<engine::Material>> curved; // every curving material, track first
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* marker = nullptr;
    int objectCount = 0; // objects with a renderer
};

struct DemoSettings {
    float trackZ = -95000.0f;                // where the track starts
    bool animate = true;                     // the bend swings and the camera flies along the track
    glm::vec2 bend{12.0f, 4.0f};             // "_QOffset" when not animated
    float bendDistance = 80.0f;              // "_Dist"
    glm::vec4 fog{0.62f, 0.8f, 0.95f, 1.0f}; // "_Color", also the sky
};

// Builds the scene's objects into the world (call from a scene builder or inside World::batch).
DemoScene buildDemoScene(engine::World& world, const DemoSettings& settings = {});
// Registers the scene as "demo" with build index 0.
void registerDemoScene(engine::World& world);

} // namespace lanerunner
