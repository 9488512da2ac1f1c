/*
 * Moves one object at random about a resting position for a set time, with the offset fading out.
 * Shake only writes class-wide state, which the component on the object held in _transform then
 * works through frame by frame. percentComplete links the two: at 1 the object is at rest, and
 * Shake may take its position as the resting one.
 */
#include "game/runner/CameraShake.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"

#include <algorithm>

namespace game {

// Values before the first run: in the table below.
engine::Ref<engine::SceneObject> CameraShake::_transform;
float CameraShake::_elapsed, CameraShake::_time, CameraShake::_power, CameraShake::percentComplete;
ShakeMode CameraShake::_mode;
glm::vec3 CameraShake::originalPosition;

RunStateTable CameraShake::runStateTable() {
    return {
        restoredRunStateField("CameraShake._transform", _transform, nullptr),
        restoredRunStateField("CameraShake._elapsed", _elapsed, 0),
        restoredRunStateField("CameraShake._time", _time, 0),
        restoredRunStateField("CameraShake._power", _power, 0),
        restoredRunStateField("CameraShake.percentComplete", percentComplete, 1),
        restoredRunStateField("CameraShake._mode", _mode, ShakeMode::XYZ),
        restoredRunStateField("CameraShake.originalPosition", originalPosition, glm::vec3(0.0f)),
    };
}

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
    // The exact comparison works because clamp returns exactly 1 once the time is up.
    if (percentComplete == 1) {
        if (engine::SceneObject* shaken = _transform.get()) originalPosition = shaken->transform().localPosition();
    }
    _mode = mode;
    _elapsed = 0;
    _time = duration;
    _power = power;
}

void CameraShake::onCreate() {
    percentComplete = 1;
    // The newest component takes over, and percentComplete at 1 makes the next Shake read this
    // object's resting position.
    _transform = &object();
}

void CameraShake::onFrame() {
    // A duration of 0 also returns here, so the division below never sees it.
    if (_elapsed >= _time) return;
    if (Controller::iDie || GameControll::pause || Controller::iFly || Controller::iPlane) return;
    // Only the component that carries the state runs it, so a second one cannot double its pace.
    engine::SceneObject* shaken = _transform.get();
    if (shaken != &object()) return;
    _elapsed += time().frameTime();
    percentComplete = std::clamp(_elapsed / _time, 0.0f, 1.0f);
    // With Shake(2, 0.07f), 0.5 s in, the offset is at most 0.07 * 0.75 = 0.0525. The last frame
    // has factor 0, which puts the object back exactly at rest.
    const glm::vec3 offset = random().insideUnitSphere() * _power * (1 - percentComplete);
    if (!still) shaken->transform().setLocalPosition(originalPosition + selectAxes(offset, _mode));
}

glm::vec3 CameraShake::selectAxes(const glm::vec3& offset, ShakeMode mode) {
    switch (mode) {
    case ShakeMode::ONLY_X: return {offset.x, 0, 0};
    case ShakeMode::ONLY_Y: return {0, offset.y, 0};
    case ShakeMode::ONLY_Z: return {0, 0, offset.z};
    case ShakeMode::XY: return {offset.x, offset.y, 0};
    case ShakeMode::XZ: return {offset.x, 0, offset.z};
    case ShakeMode::XYZ: return offset;
    }
    return offset;
}

} // namespace game
