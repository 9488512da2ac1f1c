#pragma once
// Keeps the camera at a fixed offset from the runner, looking down the track, after everything
// has moved in the frame. The real camera rig replaces it.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

class FollowCamera : public engine::Component {
public:
    engine::Transform* target = nullptr;
    glm::vec3 offset{0, 3.6f, -7};
    float pitchDegrees = 16;

    void onCreate() override;
    void onAfterFrame() override;

private:
    float height_ = 0;
};

} // namespace game
