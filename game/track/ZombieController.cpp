/*
 * Keeps a chaser behind the runner, switching it between attacking, running in view and hiding.
 * After each frame, chooseMode turns the Controller's static flags into a clip, a body visibility
 * and a z offset in startPos, then follow eases posZombie towards the runner using that offset.
 * The order matters: follow reads the startPos.z chosen in the same frame.
 */
#include "game/track/ZombieController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ContentNames.h"
#include "game/runner/Controller.h"
#include "game/runner/Lerp.h"
#include "game/services/AudiosManager.h"

namespace game {

namespace {
constexpr float kChaseZ = -1.5f;
constexpr float kHiddenZ = -5;
constexpr float kAttackZ = -1.7f;
constexpr float kQuietStart = 1.2f; // seconds
constexpr float kLowestFollowedY = -1;
// While the runner rolls the chaser falls back this far, eased in and out, so the rolled-up runner
// shows over its head from the camera behind.
constexpr float kRollBack = 1.5f;
constexpr float kRollBackRate = 12;
} // namespace

void ZombieController::onCreate() {
    target = world().findWithTag(Tags::Player);
    anim = &LR_NEEDS(getComponent<engine::Animation>(), "an Animation beside it");
    LR_WIRED(meshZombie);
    itStart = true;
    registerOperation("itPlay", [this] { itPlay(); });
    invoke("itPlay", kQuietStart);
}

void ZombieController::onAfterFrame() {
    chooseMode();
    if (engine::SceneObject* runner = target.get()) follow(runner->transform().position(), time().frameTime());
}

void ZombieController::chooseMode() {
    using C = Controller;
    // A runner who dies while jumping or flying is not attacked until those flags clear; meanwhile
    // the branches below decide.
    if (C::iDie && !C::iFly && !C::iJump && !C::iPlane) {
        showBody(true);
        playClip("ZombieAttack", 0.65f);
        startPos.z = kAttackZ;
        return;
    }
    if (C::zombieFollow && !C::iFly && !C::iPlane) {
        showBody(true, drawnBack);
        startPos.z = kChaseZ;
        // One sound per chase: audioZ blocks repeats until the hiding branch clears it, and
        // itStart holds the sound back as well.
        if (!audioZ && !itStart) {
            if (AudiosManager::instance) AudiosManager::instance->PlayingSound(Sounds::Zomb);
            audioZ = true;
        }
    } else {
        showBody(false);
        startPos.z = kHiddenZ;
        audioZ = false;
    }
    playClip("ZombieRun", 1);
}

void ZombieController::follow(const glm::vec3& p, float dt) {
    posZombie.x = lerp(posZombie.x, p.x, 5 * dt);
    posZombie.y = lerp(posZombie.y, p.y + startPos.y, 5 * dt);
    rollBack = lerp(rollBack, Controller::iRoll ? kRollBack : 0, kRollBackRate * dt);
    // With the runner at z 100 and fully rolled up, a chase aims for 100 - 1.5 - 1.5 = 97.
    posZombie.z = lerp(posZombie.z, p.z + startPos.z - rollBack, 10); // at once
    // With the runner below that height the object stays where it was, though posZombie goes on
    // tracking.
    if (p.y >= kLowestFollowedY) transform().setPosition(posZombie);
}

// Requested every frame: a clip that already plays goes on without starting over.
void ZombieController::playClip(const char* name, float speed) {
    if (engine::AnimationState* state = anim->state(name)) state->speed = speed;
    anim->play(name);
}

void ZombieController::showBody(bool shown, float back) {
    if (meshZombie->activeSelf() != shown) meshZombie->setActive(shown);
    glm::vec3 drawnAt = meshZombie->transform().localPosition();
    if (drawnAt.z != -back) {
        drawnAt.z = -back;
        meshZombie->transform().setLocalPosition(drawnAt);
    }
}

} // namespace game
