/*
 * Pulls a coin with a routine that the trigger callback starts. The callback sets the target and
 * isLoop first, because the routine tests both before its first wait.
 */
#include "game/pickups/Magnet.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/ContentNames.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"

#include <algorithm>

namespace game {

namespace {
constexpr glm::vec3 kSmallest{0.1f};
constexpr float kCloseEnough = 4;
// The shrinking runs this many times slower than the pull.
constexpr float kShrinkSlower = 6;
} // namespace

void Magnet::onTriggerStay(engine::Collider& other) {
    if (!other.object().compareTag(Tags::Coin) || !Controller::iMagnet || GameControll::pause) return;
    b = &other;
    isLoop = true;
    startRoutine(Com());
}

engine::Routine Magnet::Com() {
    while (isLoop) {
        if (!pullStep()) {
            isLoop = false;
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

bool Magnet::pullStep() {
    // The coin may have been collected and destroyed since the last frame, so the target is looked
    // up again at each step.
    engine::Collider* target = b.get();
    if (!target || target->object().isDestroying()) return false;
    engine::Transform& coin = target->transform();
    const glm::vec3 absorb = LR_WIRED(magnetAbsorbPos).transform().position();
    const float smoothed = time().smoothedFrameTime();

    // The share of the remaining way covered in this frame: speed 10 and 0.02 s give a fifth. The
    // clamp to 1 keeps a long frame from carrying the coin past the point.
    const float t = std::clamp(Controller::speed * smoothed, 0.0f, 1.0f);
    const glm::vec3 p = coin.position();
    coin.setPosition(p + (absorb - p) * t);

    const float u = std::clamp(Controller::speed / kShrinkSlower * smoothed, 0.0f, 1.0f);
    const glm::vec3 s = coin.localScale();
    coin.setLocalScale(s + (kSmallest - s) * u);

    if (glm::distance(coin.position(), absorb) < kCloseEnough) isLoop = false;
    return true;
}

} // namespace game
