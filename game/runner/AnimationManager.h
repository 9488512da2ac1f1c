#pragma once
// The runner's animation states. One state is current; its operation runs every frame: it plays its
// clip by name on the Animation component of the same object and may hand over to the next state
// when the clip is nearly through (strict thresholds on its normalised time) or a condition holds.
// Others change the animation only by replacing `animationState`; the last assignment before this
// component's frame step wins. While the game is paused the Animation component is disabled, so
// clips and the hand-overs that wait on them freeze.
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace engine {
class Animation;
class CharacterMover;
} // namespace engine

namespace game {

enum class AnimationHandle {
    None,
    Idle,
    Idle2,
    Select,
    Run,
    TurnLeft,
    TurnRight,
    Roll,
    JumpStart,
    JumpStart2,
    JumpLoop,
    JumpEnd,
    Die,
    Lava,
    FlyUp,
    Fly,
    FlyLeft,
    FlyRight,
    PlaneUp,
    Plane,
    PlaneLeft,
    PlaneRight,
};

const char* animationHandleName(AnimationHandle handle);

// One state's clip, played and looked up by its name, and the speed its clip plays at.
struct AnimationSet {
    std::string animation;
    float speedAnimation = 1;
};

class AnimationManager : public engine::Component {
public:
    bool isMenu = false; // a menu character starts with Idle2 instead of Run

    AnimationSet idleAnimation, idleAnimation2, selectAnimation, runAnimation, turnLeftAnimation, turnRightAnimation,
        rollAnimation, jumpStartAnimation, jumpStartAnimation2, jumpLoopAnimation, jumpEndAnimation, flyAnimation,
        flyUpAnimation, flyLeftAnimation, flyRightAnimation, planeAnimation, planeUpAnimation, planeLeftAnimation,
        planeRightAnimation, lavaAnimation, dieAnimation;

    AnimationHandle animationState = AnimationHandle::None;
    engine::CharacterMover* cc = nullptr;            // found on the same object at creation
    engine::Animation* animationComponent = nullptr; // found on the same object at creation
    float speed_Run = 0; // last speed given to the run clip: the run speed x its speedAnimation
    float speedFly = 0;  // last speed given to the fly clip

    void onCreate() override;
    void onFrame() override;

    void Idle();
    void Idle2();
    void Select();
    void Run();
    void TurnLeft();
    void TurnRight();
    void Roll();
    void JumpStart();
    void JumpStart2();
    void JumpLoop();
    void JumpEnd();
    void Die();
    void Lava();
    void FlyUp();
    void Fly();
    void FlyLeft();
    void FlyRight();
    void PlaneUp();
    void Plane();
    void PlaneLeft();
    void PlaneRight();

private:
    void runState(AnimationHandle state);
    // Sets the clip's speed (unless none is given), plays it and returns its normalised time.
    float play(const AnimationSet& set, std::optional<float> speed);
    float play(const AnimationSet& set) { return play(set, set.speedAnimation); }
    void handOverAt(const AnimationSet& set, float threshold, AnimationHandle next);
};

} // namespace game
