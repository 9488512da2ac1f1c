/*
 * Forwards a component's requests to the world its object belongs to, passing the component along
 * as owner so its routines and delayed calls can be stopped together. Work can also be started by
 * name: registerRoutine and registerOperation fill two tables in the component, and the name must
 * be there before startRoutine or invoke looks it up. Whatever goes through object_ needs the
 * component attached first, so it can't be used in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }
const Time& Component::time() const { return world().time(); }
Random& Component::random() const { return world().random(); }
Log& Component::log() const { return world().log(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the callbacks, so that isActiveAndEnabled() is already true inside onEnable;
    // SoundSource::play, called from there, would otherwise do nothing.
    enabled_ = enabled;
    // Before creation, during destruction or on a hidden object just the flag changes, with no
    // callback.
    if (!created_ || destroying_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        onEnable();
    } else {
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return created_ && enabled_ && !destroying_ && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) { return world().startRoutine(*this, std::move(routine)); }

RoutineId Component::startRoutine(std::string_view name) {
    // Names are registered by the component's own code: an unknown one is a programmer's mistake.
    auto it = routineFactories_.find(std::string(name));
    auto& factory = LR_NEEDS(it == routineFactories_.end() ? nullptr : &it->second,
                             "a routine named \"" + std::string(name) + "\"");
    // The factory runs on each start, so every start gets a new routine.
    return startRoutine(factory());
}

void Component::registerRoutine(std::string name, std::function<Routine()> factory) {
    routineFactories_[std::move(name)] = std::move(factory);
}

void Component::stopRoutine(RoutineId id) { world().stopRoutine(*this, id); }
void Component::stopAllRoutines() { world().stopRoutines(*this); }

void Component::callAfter(float seconds, std::function<void()> call) {
    world().callAfter(*this, seconds, std::move(call));
}

void Component::invoke(std::string_view operation, float seconds) {
    auto it = operations_.find(std::string(operation));
    // The name is looked up now, not when the delay ends, and the operation is copied: registering
    // the name again doesn't change a call already waiting.
    callAfter(seconds, LR_NEEDS(it == operations_.end() ? nullptr : &it->second,
                                "an operation named \"" + std::string(operation) + "\""));
}

void Component::registerOperation(std::string name, std::function<void()> operation) {
    operations_[std::move(name)] = std::move(operation);
}

void Component::cancelDelayedCalls() { world().cancelDelayedCalls(*this); }

namespace detail {

void suspendOn(RoutineState& state, WaitKind kind) { state.owner->world().suspendRoutine(state, kind); }
double scaledTimeOf(RoutineState& state) { return state.owner->world().time().time(); }

} // namespace detail

} // namespace engine
