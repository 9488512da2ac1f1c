#pragma once
// The runner: turns swipes into lane changes, jumps and rolls, moves the character forward at a
// speed that grows with the distance, runs the fly and plane modes and the power-up timers, keeps
// the shadow under it, casts the rays that make it stumble or die, and plays the death. One per run
// scene. Its state is published in the class-wide fields below, which the rest of the run polls.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/SwipeDirection.h"
#include "game/run/RunStateFields.h"

#include <glm/glm.hpp>

#include <string_view>

namespace engine {
class CharacterMover;
class Input;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class AnimationManager;
enum class AnimationHandle;

class Controller : public engine::Component {
public:
    // --- class-wide run state (kept across scene loads; what a run resets is in onCreate) ---
    static float speed;      // forward speed factor: 3.5 at run start, +0.4 per step, at most 30
    static float Distance;   // distance score of the run
    static float jumpHeight; // vertical speed of a jump, and the one held while flying; usually 10
    static bool iRoll, iFly, iPlane, iDie, iJump, iMagnet, doubleJump, coinIsVisible, zombieFollow;
    static float rollTime, pl, cF, cJ, cM;                            // seconds so far
    static float doubleCoinTime, flyTime, doubleJumpTime, magnetTime; // upgraded durations
    static RunStateTable runStateTable();

    // --- wired in the scene ---
    engine::SceneObject* jpuckObject = nullptr;  // jetpack, shown while flying
    engine::SceneObject* magnetObject = nullptr; // shown while the magnet is on
    engine::SceneObject* lTap = nullptr;         // lTap and rTap: shown while double jump is on
    engine::SceneObject* rTap = nullptr;
    engine::SceneObject* planeObject = nullptr;
    engine::Transform* raycast = nullptr; // where the four rays start
    engine::SceneObject* dieEffect = nullptr;
    engine::SceneObject* shieldEffect = nullptr;
    float swipeDistance = 2;      // lane spacing: lanes at -2, 0, +2
    float speedAddDistance = 2.5; // distance of the next speed step; doubles at each step

    // --- found at creation ---
    engine::CharacterMover* controller = nullptr;
    AnimationManager* animationManager = nullptr;
    engine::Transform* ShadowPlane = nullptr;
    const engine::Input* input_ = nullptr;

    // --- state ---
    float curPosition = 0; // x of the target lane
    glm::vec3 moveDirection{0.0f};
    float gravity = 30;
    int gPower = 1; // 5 after a down swipe in the air
    int jumpUsed = 0;
    float timeJumping = 0.3f; // landing guard; counts down while jumping and is never restored
    int speedBonus = 0;
    bool setGrav = false;
    bool flyAnimation = false;
    bool planeAnimation = false;
    float savingTime = 0;
    bool animPlaySaving = false;
    float zt = 0;
    float fSensitivity = 15; // a swipe is longer than screen width / fSensitivity
    int iTouchStateFlag = 0; // 0 idle, 1 tracking a press, 2 swipe recognised
    float fInitialX = 0, fInitialY = 0;
    float fFinalX = 0, fFinalY = 0;
    float inputX = 0, inputY = 0;
    float slope = 0;
    float fDistance = 0;
    SwipeDirection sSwipeDirection = SwipeDirection::Null;
    int mgn = 0, kvr = 0, x2t = 0, bts = 0; // upgrade levels

    // Seconds a power-up lasts at an upgrade level: 1..5 give 15..35, anything else 10.
    static float durationForLevel(int level);

    void onCreate() override;
    void onPhysicsStep() override;
    void onFrame() override;

    engine::Routine Dead();
    engine::Routine Left();
    engine::Routine Right();
    engine::Routine Jump();

    SwipeDirection swipeDirection();
    // Takes the recognised swipe once: later calls give Null until the next one.
    SwipeDirection getSwipeDirection();
    void AddSpeed();
    void FlyAnim();
    void PlaneAnim();
    void setShadow();

private:
    void shieldStep();
    void inputStep();
    void swipeRecogniser();
    void moveStep();
    void frontRay();
    void landingStep();
    void powerUpTimers();
    void flyOrPlaneStep();
    void holdFlightHeight();
    void rollStep();
    void sideRay(glm::vec3 direction, std::string_view pushBack);
    void downRay();
    engine::Routine laneChange(float direction);

    void requestAnimation(AnimationHandle state);
    void playSound(std::string_view name);
    void show(engine::SceneObject* object, bool shown);
    bool grounded() const;
    // Tag of the nearest collider within maxDistance from `raycast` along `direction`, or "". Rays
    // pass through trigger volumes, so a coin never hides an obstacle from the front ray.
    std::string_view rayHitTag(glm::vec3 direction, float maxDistance) const;
    void setCollider(glm::vec3 center, float height);

    bool onLava_ = false; // the down ray met lava in the last physics step
};

} // namespace game
