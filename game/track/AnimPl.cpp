#include "game/track/AnimPl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Fault.h"
#include "engine/physics/Collider.h"
#include "game/ContentNames.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"

namespace game {

namespace {
constexpr float kShakeDelay = 0.85f;
} // namespace

void AnimPl::onCreate() {
    _ani = &LR_NEEDS(LR_WIRED(obj).getComponent<engine::Animation>(), "an Animation on obj");
    registerOperation("ShakeCam", [this] { ShakeCam(); });
}

void AnimPl::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag(Tags::Player)) return;
    _ani->play();
    if (_ani->isPlaying(Clips::Mamont)) invoke("ShakeCam", kShakeDelay);
}

void AnimPl::onFrame() {
    // Stopped by holding the pose and the clip's time: the engine's stop would send a beast in
    // mid-charge back to where it started.
    if (Controller::iDie == _ani->enabled()) _ani->setEnabled(!Controller::iDie);
}

void AnimPl::ShakeCam() { CameraShake::Shake(2, 0.07f, ShakeMode::XZ); }

} // namespace game
