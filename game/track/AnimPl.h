#pragma once
// An animated hazard: when the runner (tagged "Player") enters this object's trigger volume, the
// hazard `obj` plays its default clip; when that is "Mamont" (the charging beast), the camera
// shakes 0.85 s later (2 s, power 0.07, sideways and along the track). A dead runner freezes the
// hazard where it is.
#include "engine/core/Component.h"

namespace engine {
class Animation;
class SceneObject;
} // namespace engine

namespace game {

class AnimPl : public engine::Component {
public:
    engine::SceneObject* obj = nullptr; // the animated hazard, wired in the scene
    engine::Animation* _ani = nullptr;  // obj's animation, found at creation

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onFrame() override;
    void ShakeCam();
};

} // namespace game
