#pragma once
// The world-bending driver: every frame it swings the curve offset left and right between -moveX and
// moveX and up and down between -moveY / 3 and moveY, each an exponential approach to its limit that
// turns back within 0.01 of it, and hands "_QOffset" (xPos, yPos, 0, 0), "_Dist" and "_Color" (the fog)
// to every material of its list, so all curved geometry bends together. Still while the game is
// paused or the runner is dead. Usual values: moveX 20, moveY 10, distance 60.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace game {

class ShaderSeting : public engine::Component {
public:
    // --- wired in the scene ---
    std::vector<std::shared_ptr<engine::Material>> blocksMaterialList; // Curved materials list
    // A list that may grow while the run goes on (the blocks' palette): its new materials join
    // blocksMaterialList as they appear. Null: the list is all there is.
    const std::vector<std::shared_ptr<engine::Material>>* growingMaterials = nullptr;
    float moveX = 20;    // Curved range: 5 .. 35
    float moveY = 10;    // 1 .. 30
    float distance = 60; // "_Dist": 1 .. 100
    glm::vec4 fogColor{0.45f, 0.7f, 0.95f, 1};

    // --- state ---
    bool ok = false;  // sideways towards moveX (else towards -moveX)
    bool ok2 = false; // upwards towards moveY (else towards -moveY / 3)
    float xPos = 0;
    float yPos = 0;
    float speedMove = 0; // the run speed at creation

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void swingSideways(float dt);
    void swingUpAndDown(float dt);
    void joinNewMaterials();
    void apply(const glm::vec4& offset) const;
    void apply(engine::Material& material, const glm::vec4& offset) const;

    std::size_t growingSeen_ = 0;
};

} // namespace game
