/*
 * Drives a character's clips from a single state value. onCreate picks the first state; then, each
 * frame, runState sends the current state to its operation, which plays a clip through play or
 * handOverAt and may write the next state into animationState. A state written that way is acted
 * on in the following frame, because this frame's dispatch is already done. Some operations also
 * read the static flags of Controller, so they depend on the run as well as on the clip.
 */
#include "game/runner/AnimationManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Fault.h"
#include "engine/physics/CharacterMover.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"

namespace game {

// The switch has no default, so compilers that warn about unhandled enumerators can point out a
// new state without a name; the return after it covers values outside the enumeration.
const char* animationHandleName(AnimationHandle handle) {
    switch (handle) {
    case AnimationHandle::None: return "None";
    case AnimationHandle::Idle: return "Idle";
    case AnimationHandle::Idle2: return "Idle2";
    case AnimationHandle::Select: return "Select";
    case AnimationHandle::Run: return "Run";
    case AnimationHandle::TurnLeft: return "TurnLeft";
    case AnimationHandle::TurnRight: return "TurnRight";
    case AnimationHandle::Roll: return "Roll";
    case AnimationHandle::JumpStart: return "JumpStart";
    case AnimationHandle::JumpStart2: return "JumpStart2";
    case AnimationHandle::JumpLoop: return "JumpLoop";
    case AnimationHandle::JumpEnd: return "JumpEnd";
    case AnimationHandle::Die: return "Die";
    case AnimationHandle::Lava: return "Lava";
    case AnimationHandle::FlyUp: return "FlyUp";
    case AnimationHandle::Fly: return "Fly";
    case AnimationHandle::FlyLeft: return "FlyLeft";
    case AnimationHandle::FlyRight: return "FlyRight";
    case AnimationHandle::PlaneUp: return "PlaneUp";
    case AnimationHandle::Plane: return "Plane";
    case AnimationHandle::PlaneLeft: return "PlaneLeft";
    case AnimationHandle::PlaneRight: return "PlaneRight";
    }
    return "None";
}

void AnimationManager::onCreate() {
    animationState = isMenu ? AnimationHandle::Idle2 : AnimationHandle::Run;
    // The mover may be missing, and JumpEnd checks for that; the Animation is required, and the
    // operations use it unchecked.
    cc = getComponent<engine::CharacterMover>();
    animationComponent = &LR_NEEDS(getComponent<engine::Animation>(), "an Animation beside it");
}

void AnimationManager::onFrame() {
    if (animationState != AnimationHandle::None) runState(animationState);
    // A paused game freezes the clip, so no hand-over fires while paused.
    animationComponent->setEnabled(!GameControll::pause);
}

void AnimationManager::runState(AnimationHandle state) {
    switch (state) {
    case AnimationHandle::None: return;
    case AnimationHandle::Idle: return Idle();
    case AnimationHandle::Idle2: return Idle2();
    case AnimationHandle::Select: return Select();
    case AnimationHandle::Run: return Run();
    case AnimationHandle::TurnLeft: return TurnLeft();
    case AnimationHandle::TurnRight: return TurnRight();
    case AnimationHandle::Roll: return Roll();
    case AnimationHandle::JumpStart: return JumpStart();
    case AnimationHandle::JumpStart2: return JumpStart2();
    case AnimationHandle::JumpLoop: return JumpLoop();
    case AnimationHandle::JumpEnd: return JumpEnd();
    case AnimationHandle::Die: return Die();
    case AnimationHandle::Lava: return Lava();
    case AnimationHandle::FlyUp: return FlyUp();
    case AnimationHandle::Fly: return Fly();
    case AnimationHandle::FlyLeft: return FlyLeft();
    case AnimationHandle::FlyRight: return FlyRight();
    case AnimationHandle::PlaneUp: return PlaneUp();
    case AnimationHandle::Plane: return Plane();
    case AnimationHandle::PlaneLeft: return PlaneLeft();
    case AnimationHandle::PlaneRight: return PlaneRight();
    }
}

// The speed is written before the clip is played, and without a speed the clip keeps its own. An
// unknown clip name gives 0, which passes none of the thresholds used here, so such a state lasts
// until a condition or other code replaces it.
float AnimationManager::play(const AnimationSet& set, std::optional<float> speed) {
    engine::AnimationState* clip = animationComponent->state(set.animation);
    if (clip && speed) clip->speed = *speed;
    // Continues the clip when it already plays, so the normalised time below keeps growing.
    animationComponent->play(set.animation);
    return clip ? clip->normalizedTime() : 0;
}

void AnimationManager::handOverAt(const AnimationSet& set, float threshold, AnimationHandle next) {
    // The comparison is strict: with 0.95, a clip at 0.95 stays and one at 0.96 hands over.
    if (play(set) > threshold) animationState = next;
}

// Has no way out of its own: the state stays until other code replaces it. Roll, Die and Plane
// work the same way.
void AnimationManager::Idle() { play(idleAnimation); }
void AnimationManager::Idle2() { handOverAt(idleAnimation2, 0.95f, AnimationHandle::Idle); }
void AnimationManager::Select() { handOverAt(selectAnimation, 0.99f, AnimationHandle::Idle); }

void AnimationManager::Run() {
    // Whatever plays while rolling, flying or dead goes on.
    if (Controller::iFly || Controller::iDie || Controller::iPlane || Controller::iRoll) return;
    // Recomputed each frame, so the clip keeps up as the run gets faster: at speed 3.5 and a
    // speedAnimation of 0.5 it plays at 1.75.
    speed_Run = Controller::speed * runAnimation.speedAnimation;
    play(runAnimation, speed_Run);
}

void AnimationManager::TurnLeft() { handOverAt(turnLeftAnimation, 0.95f, AnimationHandle::Run); }
void AnimationManager::TurnRight() { handOverAt(turnRightAnimation, 0.95f, AnimationHandle::Run); }
void AnimationManager::Roll() { play(rollAnimation); }

void AnimationManager::JumpStart() {
    // The double-jump start keeps whatever speed its clip has.
    const float nt = play(jumpStartAnimation, std::nullopt);
    // The loop needs iJump, which Controller::Jump sets only at the second jump while doubleJump
    // is on. Otherwise the start clip runs on to 0.95 and the end clip follows.
    if (nt > 0.9f && Controller::iJump && Controller::doubleJump) {
        animationState = AnimationHandle::JumpLoop;
    } else if (nt > 0.95f) {
        animationState = AnimationHandle::JumpEnd;
    }
}

void AnimationManager::JumpStart2() {
    const float nt = play(jumpStartAnimation2);
    // landingStep clears iJump on landing, so a runner already down by 0.9 skips the loop.
    if (nt > 0.9f && Controller::iJump) {
        animationState = AnimationHandle::JumpLoop;
    } else if (nt > 0.95f) {
        animationState = AnimationHandle::JumpEnd;
    }
}

void AnimationManager::JumpLoop() { handOverAt(jumpLoopAnimation, 0.95f, AnimationHandle::JumpEnd); }

void AnimationManager::JumpEnd() {
    const float nt = play(jumpEndAnimation, std::nullopt);
    // Landing cuts the clip short; without a mover only the clip's time ends this state.
    if (nt > 0.9f || (cc && cc->isGrounded())) animationState = AnimationHandle::Run;
}

void AnimationManager::Die() { play(dieAnimation); }

void AnimationManager::Lava() {
    // Once the runner is dead, this clip is not played again.
    if (Controller::iDie) return;
    play(lavaAnimation);
}

void AnimationManager::FlyUp() { handOverAt(flyUpAnimation, 0.95f, AnimationHandle::Fly); }

void AnimationManager::Fly() {
    play(flyAnimation, std::nullopt);
    // The speed is set after the clip has been started, and speedFly records it even when no clip
    // has that name.
    speedFly = flyAnimation.speedAnimation;
    if (auto* clip = animationComponent->state(flyAnimation.animation)) {
        clip->speed = speedFly;
    }
}

void AnimationManager::FlyLeft() { handOverAt(flyLeftAnimation, 0.95f, AnimationHandle::Fly); }
void AnimationManager::FlyRight() { handOverAt(flyRightAnimation, 0.95f, AnimationHandle::Fly); }
void AnimationManager::PlaneUp() { handOverAt(planeUpAnimation, 0.95f, AnimationHandle::Plane); }
void AnimationManager::Plane() { play(planeAnimation); }
void AnimationManager::PlaneLeft() { handOverAt(planeLeftAnimation, 0.95f, AnimationHandle::Plane); }
void AnimationManager::PlaneRight() { handOverAt(planeRightAnimation, 0.95f, AnimationHandle::Plane); }

} // namespace game
