#pragma once
// The runner's animation states. For now it only holds the state last requested: the clips and the
// hand-overs between states come with the character models. Requests replace `animationState`;
// the last one before this component's frame step wins.
#include "engine/core/Component.h"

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

class AnimationManager : public engine::Component {
public:
    bool isMenu = false; // a menu character starts idling instead of running
    AnimationHandle animationState = AnimationHandle::None;

    void onCreate() override { animationState = isMenu ? AnimationHandle::Idle2 : AnimationHandle::Run; }
};

} // namespace game
