#include "game/runner/CameraPos.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "game/ContentNames.h"
#include "game/run/GameControll.h"
#include "game/runner/Lerp.h"

#include <algorithm>

namespace game {

void CameraPos::onCreate() {
    if (auto* display = world().system<engine::Display>()) display->setVSyncCount(0);
    target = world().findWithTag(Tags::Player);
}

void CameraPos::onFrame() {
    // Reapplied every frame: whatever else changes the target, the run plays at FPSLimit.
    auto* display = world().system<engine::Display>();
    if (display && display->targetFrameRate() != FPSLimit) display->setTargetFrameRate(FPSLimit);
}

void CameraPos::onAfterFrame() {
    if (GameControll::pause) return;
    engine::SceneObject* followed = target.get();
    if (!followed) return;
    const float dt = time().frameTime();
    follow(followed->transform().position(), dt);
    turn(dt);
}

void CameraPos::follow(const glm::vec3& p, float dt) {
    posCamera.x = lerp(posCamera.x, p.x, 4 * dt);
    posCamera.y = lerp(posCamera.y, p.y + startPos.y, 3 * dt);
    posCamera.z = lerp(posCamera.z, p.z + startPos.z, 10); // the distance behind never lags
    transform().setPosition(posCamera);
}

void CameraPos::turn(float dt) {
    const glm::vec3 current = transform().eulerAngles();
    angleCam.x = angle;
    angleCam.y = lerp(angleCam.y, 0, dt);
    angleCam.z = current.z;
    // Component by component and numerically, not along the shorter arc.
    transform().setEulerAngles(current + (angleCam - current) * std::clamp(2 * dt, 0.0f, 1.0f));
}

} // namespace game
