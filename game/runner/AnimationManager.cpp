#include "game/runner/AnimationManager.h"

namespace game {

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

} // namespace game
