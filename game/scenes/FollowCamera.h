#pragma once
// Keeps the camera at a fixed offset behind the runner (the object tagged "Player", found at
// creation), looking down the track, after everything has moved in the frame. The camera rig
// replaces it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace game {

class FollowCamera : public engine::Component {
public:
    glm::vec3 offset{0, 3.6f, -7};
    float pitchDegrees = 16;

    void onCreate() override;
    void onAfterFrame() override;

private:
    engine::Ref<engine::SceneObject> runner_;
    float height_ = 0;
};

} // namespace game
