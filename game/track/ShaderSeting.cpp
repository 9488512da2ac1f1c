/*
 * Moves one bend offset and writes it into a shared list of materials. A frame first takes in
 * materials that have appeared since the last one, then, unless the game is paused or the runner
 * is dead, swings both axes a step and pushes the result to the list. The axes swing
 * independently, each with its own direction flag.
 */
#include "game/track/ShaderSeting.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"
#include "game/runner/Lerp.h"

#include <algorithm>

namespace game {

// Read once, so a later change of the run speed leaves the swing's pace as it was.
void ShaderSeting::onCreate() { speedMove = Controller::speed; }

void ShaderSeting::onFrame() {
    // Ahead of the pause check, so a material that appears while the swing is halted still gets
    // the current offset.
    joinNewMaterials();
    if (GameControll::pause || Controller::iDie) return;
    const float dt = time().frameTime();
    swingSideways(dt);
    swingUpAndDown(dt);
    apply({xPos, yPos, 0, 0});
}

void ShaderSeting::onDestroy() {
    // The materials outlive the scene (the menu draws with some of them): leave them unbent.
    apply(glm::vec4(0.0f));
}

void ShaderSeting::swingSideways(float dt) {
    if (!ok) {
        xPos = lerp(xPos, -moveX, dt * speedMove / 100);
        // The approach slows as it nears the limit, so the turn comes just short of it: with moveX
        // 20, at -19.99.
        if (xPos <= 0.01f - moveX) ok = true;
    } else {
        xPos = lerp(xPos, moveX, dt * speedMove / 85);
        if (xPos >= moveX - 0.01f) ok = false;
    }
}

void ShaderSeting::swingUpAndDown(float dt) {
    if (!ok2) {
        yPos = lerp(yPos, -moveY / 3, dt * speedMove / 45);
        if (yPos <= -moveY / 3 + 0.01f) ok2 = true;
    } else {
        yPos = lerp(yPos, moveY, dt * speedMove / 35);
        if (yPos >= moveY - 0.01f) ok2 = false;
    }
}

void ShaderSeting::joinNewMaterials() {
    if (!growingMaterials || growingMaterials->size() == growingSeen_) return;
    for (std::size_t i = growingSeen_; i < growingMaterials->size(); ++i) {
        const auto& material = (*growingMaterials)[i];
        // A material already wired into the list is not added twice.
        if (std::find(blocksMaterialList.begin(), blocksMaterialList.end(), material) != blocksMaterialList.end()) {
            continue;
        }
        blocksMaterialList.push_back(material);
        // At once, so a material made while the offset stands still looks like the others.
        apply(*material, {xPos, yPos, 0, 0});
    }
    growingSeen_ = growingMaterials->size();
}

void ShaderSeting::apply(const glm::vec4& offset) const {
    for (const auto& material : blocksMaterialList) {
        if (material) apply(*material, offset);
    }
}

void ShaderSeting::apply(engine::Material& material, const glm::vec4& offset) const {
    material.setFloat("_Dist", distance);
    material.setVector("_QOffset", offset);
    material.setColor("_Color", fogColor);
}

} // namespace game
