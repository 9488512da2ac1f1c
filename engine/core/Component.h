#pragma once
// Behaviour attached to a scene object. The World calls the steps below; override what you need.
// Lifecycle: onCreate (when added to a shown object, or when its object is first shown; inside a
// World::batch, when the batch ends), onEnable/onDisable, onStart (before its first frame or physics
// step), onPhysicsStep (fixed 0.02 s), onFrame, onAfterFrame, onDestroy (at the end of the frame).
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Collider;
class Log;
class Random;
class SceneObject;
class Time;
class Transform;
class World;

using RoutineId = std::uint64_t;

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    const Time& time() const;
    Random& random() const;
    Log& log() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Created, enabled and on a shown object: the component takes part in the frame.
    bool isActiveAndEnabled() const;
    bool isDestroying() const { return destroying_; }

    template <class T>
    T* getComponent() const;

    // Routines. startRoutine runs the first step at once and returns an id (0 if it already ended
    // or could not start because the object is hidden).
    RoutineId startRoutine(Routine routine);
    // Starts a routine registered under that name; an unknown name stops the program naming it.
    RoutineId startRoutine(std::string_view name);
    void registerRoutine(std::string name, std::function<Routine()> factory);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed calls of scaled time (frozen while the time scale is 0). By name: an operation
    // registered with registerOperation; an unknown name stops the program naming it.
    void callAfter(float seconds, std::function<void()> call);
    void invoke(std::string_view operation, float seconds);
    void registerOperation(std::string name, std::function<void()> operation);
    void cancelDelayedCalls();

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onStart() {}
    // The default steps mark themselves unused, so a component pays for a step only if it has one.
    virtual void onPhysicsStep() { unusedSteps_ |= kPhysicsStep; }
    virtual void onFrame() { unusedSteps_ |= kFrameStep; }
    virtual void onAfterFrame() { unusedSteps_ |= kAfterFrameStep; }
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

private:
    friend class SceneObject;
    friend class World;

    static constexpr unsigned char kPhysicsStep = 1, kFrameStep = 2, kAfterFrameStep = 4;
    bool uses(unsigned char step) const { return (unusedSteps_ & step) == 0; }

    SceneObject* object_ = nullptr;
    unsigned char unusedSteps_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool destroying_ = false;
    std::unordered_map<std::string, std::function<Routine()>> routineFactories_;
    std::unordered_map<std::string, std::function<void()>> operations_;
};

} // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

} // namespace engine
