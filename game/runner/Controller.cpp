/*
 * Drives the runner in two steps that share `moveDirection`. The physics step casts the side and
 * down rays, clears the vertical speed on the ground and holds the climb in flight. The frame step
 * runs the chaser and shield timers, turns a recognised swipe into a flag or a routine, moves the
 * character, then handles the front ray, score, jump, power-ups, flight and roll in that order.
 * Lane routines only set `curPosition`; the slide in the movement step follows it. The static
 * fields outlive the scene, so creation has to set the values a run starts from.
 */
#include "game/runner/Controller.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSystem.h"
#include "game/ContentNames.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/runner/AnimationManager.h"
#include "game/services/AudiosManager.h"

#include <algorithm>
#include <cmath>

namespace game {

// Values before the first run: in the table below.
float Controller::speed, Controller::Distance, Controller::jumpHeight;
bool Controller::iRoll, Controller::iFly, Controller::iPlane, Controller::iDie, Controller::iJump, Controller::iMagnet,
    Controller::doubleJump, Controller::coinIsVisible, Controller::zombieFollow;
float Controller::rollTime, Controller::pl, Controller::cF, Controller::cJ, Controller::cM;
float Controller::doubleCoinTime, Controller::flyTime, Controller::doubleJumpTime, Controller::magnetTime;

// Ties each static field to a name and its value before the first run. `speed` is 0 here and
// becomes 3.5 in onCreate, but `jumpHeight` is not touched there, so its 10 has to come from this
// table.
RunStateTable Controller::runStateTable() {
    return {
        runStateField("Controller.speed", speed, 0),
        runStateField("Controller.Distance", Distance, 0),
        runStateField("Controller.jumpHeight", jumpHeight, 10),
        runStateField("Controller.iDie", iDie, false),
        runStateField("Controller.iJump", iJump, false),
        runStateField("Controller.iRoll", iRoll, false),
        runStateField("Controller.iFly", iFly, false),
        runStateField("Controller.iPlane", iPlane, false),
        runStateField("Controller.iMagnet", iMagnet, false),
        runStateField("Controller.doubleJump", doubleJump, false),
        runStateField("Controller.zombieFollow", zombieFollow, true),
        runStateField("Controller.coinIsVisible", coinIsVisible, false),
        runStateField("Controller.cF", cF, 0),
        runStateField("Controller.pl", pl, 0),
        runStateField("Controller.cM", cM, 0),
        runStateField("Controller.cJ", cJ, 0),
        runStateField("Controller.rollTime", rollTime, 0),
        runStateField("Controller.magnetTime", magnetTime, 0),
        runStateField("Controller.flyTime", flyTime, 0),
        runStateField("Controller.doubleCoinTime", doubleCoinTime, 0),
        runStateField("Controller.doubleJumpTime", doubleJumpTime, 0),
    };
}

namespace {
constexpr float kStartSpeed = 3.5f;
constexpr float kSpeedStep = 0.4f;
constexpr float kMaxSpeed = 30;
constexpr float kSideRayLength = 0.25f;
constexpr float kFrontRayLength = 0.5f;
constexpr float kDownRayLength = 0.7f;
constexpr float kFlightHeight = 11;
constexpr float kPlaneSeconds = 18;
constexpr float kShieldSeconds = 4;
constexpr float kChaserSeconds = 5;
constexpr float kRollSeconds = 0.55f;

// Floor counts as a wall for the side rays, so steering into the side of a raised floor is a
// stumble too. The front ray tests for obstacles alone.
bool isWall(std::string_view tag) { return tag == Tags::Obstracles || tag == Tags::Floor; }
} // namespace

// Level 0, the default for a missing save entry, falls to the 10 seconds, and so does a level
// above 5.
float Controller::durationForLevel(int level) {
    switch (level) {
    case 1: return 15;
    case 2: return 20;
    case 3: return 25;
    case 4: return 30;
    case 5: return 35;
    default: return 10;
    }
}

// --- creation ---

void Controller::onCreate() {
    // The runner's builder wires these (game/scenes/RunnerObject.cpp); from here on they are trusted.
    LR_WIRED(dieEffect), LR_WIRED(shieldEffect), LR_WIRED(jpuckObject), LR_WIRED(magnetObject);
    LR_WIRED(lTap), LR_WIRED(rTap), LR_WIRED(planeObject), LR_WIRED(raycast);
    speed = kStartSpeed;
    Distance = 0;
    // The chaser starts close behind, so a stumble in the first 5 seconds of a run is already
    // deadly.
    zombieFollow = true;
    show(dieEffect, false);
    show(shieldEffect, false);

    iTouchStateFlag = 0;
    sSwipeDirection = SwipeDirection::Null;
    fInitialX = fInitialY = fFinalX = fFinalY = 0;
    inputX = inputY = 0;

    animationManager = &LR_NEEDS(getComponent<AnimationManager>(), "an AnimationManager beside it");
    controller = &LR_NEEDS(getComponent<engine::CharacterMover>(), "a CharacterMover beside it");
    input_ = &LR_NEEDS(world().system<engine::Input>(), "the world's Input system");
    ShadowPlane = &LR_NEEDS(object().findChild("ShadowPlane"), "the child \"ShadowPlane\"").transform();

    doubleJump = iMagnet = iDie = iFly = iPlane = false;
    cM = cJ = cF = pl = rollTime = 0;

    // Levels are read once per creation, so an upgrade saved during a run changes its durations
    // from the next one. Level 2, for example, gives 20 seconds.
    mgn = ProtectedPrefs::GetInt(StorageKeys::m_LvL, 0);
    kvr = ProtectedPrefs::GetInt(StorageKeys::k_LvL, 0);
    x2t = ProtectedPrefs::GetInt(StorageKeys::d_LvL, 0);
    bts = ProtectedPrefs::GetInt(StorageKeys::b_LvL, 0);
    magnetTime = durationForLevel(mgn);
    flyTime = durationForLevel(kvr);
    doubleCoinTime = durationForLevel(x2t);
    doubleJumpTime = durationForLevel(bts);

    // The side rays push the character back by routine name.
    registerRoutine("Left", [this] { return Left(); });
    registerRoutine("Right", [this] { return Right(); });
}

// --- physics step ---

void Controller::onPhysicsStep() {
    // The order matters: the ground reset stops gravity from piling up in the vertical speed, and
    // the flight line at the end must come after it, or a climb starting on the ground would be
    // zeroed in each step.
    setShadow();
    if (grounded()) moveDirection.y = 0;
    sideRay({1, 0, 0}, "Left");
    sideRay({-1, 0, 0}, "Right");
    downRay();
    if (iFly || iPlane) moveDirection.y = jumpHeight;
}

// A wall on one side pushes to the other, so +x is paired with "Left". `pushBack` must be a name
// registered in onCreate. The first stumble brings the chaser back; another one while it is close
// kills.
void Controller::sideRay(glm::vec3 direction, std::string_view pushBack) {
    if (!isWall(rayHitTag(direction, kSideRayLength))) return;
    if (zombieFollow) {
        startRoutine(Dead());
    } else {
        zombieFollow = true;
        startRoutine(pushBack);
    }
}

void Controller::downRay() {
    // A touch is the step the ray starts meeting lava: a patch is many steps long, and counting each
    // one would make the second step over any patch the deadly second stumble.
    const bool wasOnLava = onLava_;
    // Updated before the early return, so leaving the lava for a single step arms the next touch
    // again.
    onLava_ = rayHitTag({0, -1, 0}, kDownRayLength) == Tags::Lava;
    if (!onLava_ || wasOnLava) return;
    if (zombieFollow) {
        startRoutine(Dead());
    } else {
        zombieFollow = true;
        requestAnimation(AnimationHandle::Lava);
    }
}

void Controller::setShadow() {
    const bool onGround = grounded();
    // In the air the shadow shows only during a counted jump; a plain fall, flight and death hide
    // it.
    show(&ShadowPlane->object(), !iPlane && !iFly && !iDie && (onGround || iJump));
    const glm::vec3 p = transform().position();
    // With the usual `jumpHeight` of 10 this is about 1.43 below the runner. The ground case below
    // comes later and wins when both apply.
    if (jumpUsed >= 1) ShadowPlane->setPosition({p.x, p.y - jumpHeight / 7, p.z});
    if (onGround) {
        const glm::vec3 local = transform().localPosition();
        ShadowPlane->setPosition({local.x, 0.1f, local.z - 0.35f});
    }
}

// --- frame step ---

void Controller::onFrame() {
    const float dt = time().frameTime();
    // `zt` is back at 0 whenever the chaser drops off, so a later stumble gets the full 5 seconds
    // again.
    if (zombieFollow) {
        zt += dt;
        if (zt > kChaserSeconds) {
            zombieFollow = false;
            zt = 0;
        }
    }
    // Runs before the input check because it clears `iDie`: a runner under the shield can be
    // steered in this same frame.
    shieldStep();
    if (!iDie && !GameControll::pause) inputStep();
    // Also runs for a dead runner, whose forward speed is then 0 while gravity still pulls it
    // down.
    moveStep();
    if (GameControll::pause || iDie) return;

    frontRay();
    // Set after the movement, so the movement uses the previous frame's bonus (0 in the first frame).
    speedBonus = (iFly || iPlane) ? 2 : 1;
    // At the starting speed of 3.5 and a bonus of 1 this adds 3.5 * 0.5 / 3, about 0.58 a second,
    // so the first speed step at 2.5 comes after a little over 4 seconds. Flight doubles the rate.
    Distance += dt * (speed * 0.5f * static_cast<float>(speedBonus) / 3);
    if (Distance > speedAddDistance) AddSpeed();
    landingStep();
    if (!grounded() && !iJump && !iFly && !iPlane) requestAnimation(AnimationHandle::JumpEnd);
    powerUpTimers();
    flyOrPlaneStep();
    if (transform().position().y < -7) iDie = true;
    // Last, so that a down swipe taken in this frame, and a landing that has just cleared `iJump`,
    // are both seen at once.
    rollStep();
}

void Controller::shieldStep() {
    if (!GameControll::SaveMe) return;
    savingTime += time().frameTime();
    show(shieldEffect, true);
    // Asked for once per shield; repeating it in each frame would overwrite the turns and jumps
    // made under the shield.
    if (!animPlaySaving) {
        requestAnimation(AnimationHandle::Run);
        animPlaySaving = true;
    }
    if (savingTime > kShieldSeconds) {
        savingTime = 0;
        GameControll::SaveMe = false;
        animPlaySaving = false;
        show(shieldEffect, false);
    }
    // Repeated in each frame of the shield, the expiring one included, so a death set meanwhile
    // does not last.
    iDie = false;
    show(dieEffect, false);
}

void Controller::inputStep() {
    swipeRecogniser();
    switch (getSwipeDirection()) {
    // Duck only raises the flag; rollStep decides later in the frame whether it becomes a roll or
    // a fast drop.
    case SwipeDirection::Duck: iRoll = true; break;
    case SwipeDirection::Jump: startRoutine(Jump()); break;
    case SwipeDirection::Right: startRoutine(Right()); break;
    case SwipeDirection::Left: startRoutine(Left()); break;
    case SwipeDirection::Null: break;
    }
}

void Controller::swipeRecogniser() {
    const engine::Input* input = input_;
    // A press that begins on a shown control (pause, continue, revive, ...) is the control's: its
    // release would otherwise be read as a drag from where it began.
    const engine::UiSystem* ui = world().system<engine::UiSystem>();
    const bool forTheUi = ui && ui->lastPressTaken();
    if (iTouchStateFlag == 0 && input->pointerWentDown() && !forTheUi) {
        // From where the finger went down: in a slow frame it may have moved on, or been lifted, since.
        fInitialX = input->pointerPressPosition().x;
        fInitialY = input->pointerPressPosition().y;
        sSwipeDirection = SwipeDirection::Null;
        iTouchStateFlag = 1;
    }
    // Not an else branch: a press is measured in the frame it begins, and also in the frame it is
    // released, since the reset comes after. A quick flick therefore still counts.
    if (iTouchStateFlag == 1) {
        fFinalX = input->pointerPosition().x;
        fFinalY = input->pointerPosition().y;
        sSwipeDirection = swipeDirection();
        if (sSwipeDirection != SwipeDirection::Null) iTouchStateFlag = 2;
    }
    // A recognised swipe goes straight back to idle, and tracking needs a new press, so one long
    // drag gives one swipe.
    if (iTouchStateFlag == 2 || input->pointerWentUp()) iTouchStateFlag = 0;
}

SwipeDirection Controller::swipeDirection() {
    inputX = fFinalX - fInitialX;
    inputY = fFinalY - fInitialY;
    slope = inputY / inputX; // infinite or NaN for a vertical drag; NaN compares false below
    fDistance = std::sqrt(inputX * inputX + inputY * inputY);
    const int width = input_->screenWidth();
    // On a screen 1080 wide the drag must exceed 1080 / 15 = 72. Too short a drag gives Null and
    // leaves the press tracked, so it can still grow into a swipe.
    if (fDistance <= static_cast<float>(width) / fSensitivity) return SwipeDirection::Null;

    const float x = inputX, y = inputY, s = slope;
    // The slope splits the plane along the diagonals, with positive y meaning up. A drag of (100,
    // 40) has slope 0.4 and is Right; (0, 100) has an infinite slope and is Jump. An exact
    // diagonal, slope 1 or -1, matches no case and stays undecided until the pointer moves on.
    if ((x >= 0 && y > 0 && s > 1) || (x <= 0 && y > 0 && s < -1)) return SwipeDirection::Jump;
    if (x > 0 && ((y >= 0 && s >= 0 && s < 1) || (y <= 0 && s > -1 && s <= 0))) return SwipeDirection::Right;
    if (x < 0 && ((y >= 0 && s > -1 && s <= 0) || (y <= 0 && s >= 0 && s < 1))) return SwipeDirection::Left;
    if ((x >= 0 && y < 0 && s < -1) || (x <= 0 && y < 0 && s > 1)) return SwipeDirection::Duck;
    return SwipeDirection::Null;
}

SwipeDirection Controller::getSwipeDirection() {
    const SwipeDirection taken = sSwipeDirection;
    sSwipeDirection = SwipeDirection::Null;
    return taken;
}

void Controller::moveStep() {
    const float dt = time().frameTime();
    moveDirection = transform().transformDirection(moveDirection);
    // The forward speed is set afresh in each frame, 7 units a second at the start, while the
    // vertical speed carries over and collects gravity: at 60 frames a second 0.5 per frame, or
    // 2.5 when `gPower` is 5.
    moveDirection.z = iDie ? 0 : speed * 2 * static_cast<float>(speedBonus);
    moveDirection.y = moveDirection.y - gravity * dt * static_cast<float>(gPower);
    controller->move(moveDirection * dt);
    // The lane slide: an exponential approach to the target lane.
    const glm::vec3 p = transform().position();
    // At 60 frames a second t is 0.15, so a change from 0 to 2 covers 0.3 in its first frame. The
    // clamp keeps a frame longer than 1/9 second from overshooting the lane.
    const float t = std::clamp(9 * dt, 0.0f, 1.0f);
    transform().setPosition({p.x + (curPosition - p.x) * t, p.y, p.z});
}

void Controller::frontRay() {
    if (rayHitTag({0, 0, 1}, kFrontRayLength) == Tags::Obstracles && !GameControll::SaveMe) startRoutine(Dead());
}

// The thresholds run 2.5, 5, 10, 20, so the speeds 3.9, 4.3 and 4.7 follow at ever longer
// distances. A frame takes at most one step.
void Controller::AddSpeed() {
    speed += kSpeedStep;
    speedAddDistance = 2 * speedAddDistance;
    if (speed > kMaxSpeed) speed = kMaxSpeed;
}

void Controller::landingStep() {
    if (!iJump) return;
    timeJumping -= time().frameTime();
    // The time guard keeps the mover's ground report right after take-off from ending the jump at
    // once.
    if (timeJumping < 0 && grounded()) {
        jumpUsed = 0;
        iJump = false;
    }
}

// Each counter returns to 0 on expiry, so the next pickup of that kind starts with its full
// duration.
void Controller::powerUpTimers() {
    const float dt = time().frameTime();
    if (iMagnet) {
        show(magnetObject, true);
        cM += dt;
        if (cM >= magnetTime) {
            iMagnet = false;
            show(magnetObject, false);
            cM = 0;
        }
    }
    if (doubleJump) {
        show(lTap, true);
        show(rTap, true);
        cJ += dt;
        if (cJ >= doubleJumpTime) {
            doubleJump = false;
            show(lTap, false);
            show(rTap, false);
            cJ = 0;
        }
    }
}

void Controller::flyOrPlaneStep() {
    const float dt = time().frameTime();
    if (iFly) {
        show(jpuckObject, true);
        if (!flyAnimation) FlyAnim();
        cF += dt;
        // Must come before the expiry below: it sets `coinIsVisible` while the runner is high up,
        // and the expiry has to have the last word.
        holdFlightHeight();
        // With an upgrade duration of 10 the descent settings come at 13 seconds and the mode ends
        // at 13.1. Until then the physics step goes on setting the upward speed.
        if (cF >= flyTime + 3) {
            coinIsVisible = false;
            show(jpuckObject, false);
            flyAnimation = false;
            gravity = 30;
            moveDirection.y += dt * -30;
        }
        if (cF >= flyTime + 3.1f) {
            iFly = false;
            cF = 0;
            setGrav = true;
            GameControll::SaveMe = true; // the shield after landing
        }
    } else if (iPlane) {
        show(planeObject, true);
        if (!planeAnimation) PlaneAnim();
        pl += dt;
        holdFlightHeight();
        if (pl >= kPlaneSeconds) {
            coinIsVisible = false;
            show(planeObject, false);
            planeAnimation = false;
            gravity = 22;
            moveDirection.y += dt * -22;
        }
        if (pl >= kPlaneSeconds + 0.1f) {
            iPlane = false;
            pl = 0;
            setGrav = true;
            GameControll::SaveMe = true;
        }
    } else if (setGrav && grounded()) {
        gravity = 30;
        setGrav = false;
    }
}

// Below 10 the climb is left alone. From 10 on the runner is put at 11 in each frame, which undoes
// the upward speed the physics step keeps giving.
void Controller::holdFlightHeight() {
    const glm::vec3 p = transform().position();
    if (p.y >= 10) {
        coinIsVisible = true;
        transform().setPosition({p.x, kFlightHeight, p.z});
    }
}

void Controller::rollStep() {
    if (!iRoll) {
        // Restores the standing shape in each frame without a roll, which is also how a finished
        // or interrupted roll gets it back.
        setCollider({0, 0.5f, 0}, 1.5f);
        ShadowPlane->setLocalScale({0.7f, 0.7f, 0.1f});
        return;
    }
    const bool onGround = grounded();
    // A `rollTime` of 0 marks the first frame of a roll, so the clip, the low collider and the
    // sound are set up once.
    if (onGround && !iFly && !iPlane && !iJump && rollTime == 0) {
        requestAnimation(AnimationHandle::Roll);
        setCollider({0, -0.1f, 0}, 0);
        gPower = 1;
        ShadowPlane->setLocalScale({0.85f, 0.85f, 0.1f});
        playSound(Sounds::Swipe);
    } else if (!onGround && !iFly && !iPlane && gPower != 5) {
        // A down swipe in the air drops fast instead; gPower stays 5 until the next jump or roll.
        gPower = 5;
        playSound(Sounds::Swipe);
        iRoll = false;
        return;
    }
    // A down swipe in flight takes neither branch above; it only counts here and lapses after 0.55
    // seconds.
    rollTime += time().frameTime();
    if (rollTime >= kRollSeconds) {
        iRoll = false;
        rollTime = 0;
        // The roll's clip has no end of its own: back on its feet, the runner runs (unless the roll
        // was left for something else meanwhile, a turn say, which ends in running by itself).
        if (animationManager->animationState == AnimationHandle::Roll) requestAnimation(AnimationHandle::Run);
    }
}

void Controller::FlyAnim() {
    flyAnimation = true;
    requestAnimation(AnimationHandle::FlyUp);
}

void Controller::PlaneAnim() {
    planeAnimation = true;
    requestAnimation(AnimationHandle::PlaneUp);
}

// --- routines: the work is done in the first step; the waits only end them ---

engine::Routine Controller::Dead() {
    if (iDie) co_return; // simultaneous hits play the death once
    playSound(Sounds::Hit);
    iDie = true;
    requestAnimation(AnimationHandle::Die);
    show(dieEffect, true);
    co_await engine::WaitSeconds{1};
}

engine::Routine Controller::Left() { return laneChange(-1); }
engine::Routine Controller::Right() { return laneChange(1); }

// Moves the target one lane. With a spacing of 2, going right from -2 gives 0, from 0 gives 2, and
// from 2 is a bump. The exact comparisons hold because `curPosition` only takes 0 or plus or minus
// `swipeDistance`, so the spacing must not change during a run.
engine::Routine Controller::laneChange(float direction) {
    const bool toLeft = direction < 0;
    const float outer = direction * swipeDistance;
    bool moved = true;
    if (curPosition == 0) {
        curPosition = outer;
    } else if (curPosition == -outer) {
        curPosition = 0;
    } else {
        moved = false;
    }
    if (moved) {
        playSound(Sounds::Swipe);
        if (iFly) {
            requestAnimation(toLeft ? AnimationHandle::FlyLeft : AnimationHandle::FlyRight);
        } else if (iPlane) {
            requestAnimation(toLeft ? AnimationHandle::PlaneLeft : AnimationHandle::PlaneRight);
        } else {
            requestAnimation(toLeft ? AnimationHandle::TurnLeft : AnimationHandle::TurnRight);
        }
    } else if (!iPlane && !iFly && !iJump) {
        // A bump against the outer edge: the character turns away from it.
        requestAnimation(toLeft ? AnimationHandle::TurnRight : AnimationHandle::TurnLeft);
        playSound(Sounds::Hit);
    }
    co_await engine::WaitSeconds{1};
}

engine::Routine Controller::Jump() {
    if (!iPlane && !iFly && jumpUsed <= 1 && !iJump) {
        // Cancels a fast drop, so the new jump rises against normal gravity.
        gPower = 1;
        // A jump ends a roll and its count, or the next roll would only go on counting, standing.
        iRoll = false;
        rollTime = 0;
        if (grounded() && !doubleJump) {
            requestAnimation(AnimationHandle::JumpStart2);
            moveDirection.y = jumpHeight;
            iJump = true;
            playSound(Sounds::Jump);
            jumpUsed += 1;
        }
        if (doubleJump) {
            // The first jump leaves iJump unset, so a second one can follow in the air.
            requestAnimation(AnimationHandle::JumpStart);
            jumpUsed += 1;
            moveDirection.y = jumpHeight;
            playSound(Sounds::Jump);
            // With double jump on, the first jump takes `jumpUsed` to 1 and the second to 2.
            // Setting `iJump` then refuses a third until landingStep clears both.
            if (jumpUsed > 1) iJump = true;
        }
    }
    co_await engine::WaitSeconds{0.1f};
}

// --- requests to the rest of the scene ---

void Controller::requestAnimation(AnimationHandle state) { animationManager->animationState = state; }

void Controller::playSound(std::string_view name) {
    if (AudiosManager::instance) AudiosManager::instance->PlayingSound(name);
}

// Callers repeat their request in each frame, so the object is touched only when its state
// differs. `target` must not be null.
void Controller::show(engine::SceneObject* target, bool shown) {
    if (target->activeSelf() != shown) target->setActive(shown);
}

bool Controller::grounded() const { return controller->isGrounded(); }

// The direction is passed on as given, not turned with the runner. The result is a view, so
// compare it at once instead of keeping it.
std::string_view Controller::rayHitTag(glm::vec3 direction, float maxDistance) const {
    const glm::vec3 origin = raycast->position();
    auto hit = engine::PhysicsWorld::of(world()).raycast(origin, direction, maxDistance);
    if (!hit || !hit->collider) return {};
    return hit->collider->object().tag();
}

void Controller::setCollider(glm::vec3 center, float height) {
    controller->setCenter(center);
    controller->setHeight(height);
}

} // namespace game
