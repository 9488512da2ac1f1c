#pragma once
// An engine service that the World drives at fixed points of the frame (physics, input, rendering).
// Systems live as long as the World, across scene loads.

namespace engine {

class World;

class System {
public:
    virtual ~System() = default;
    // After the components' physics steps, once per physics step (trigger events go here).
    virtual void onPhysicsStep(World&) {}
    // Once per frame, before the frame steps.
    virtual void onInput(World&) {}
    // Once per frame, after the after-update steps.
    virtual void onRender(World&) {}
};

} // namespace engine
