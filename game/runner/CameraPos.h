#pragma once
// The run's camera rig: follows the runner (the object tagged "Player") from behind and above with
// its own smoothing per axis (sideways rate 4, height rate 3, distance behind at once), eases to a
// fixed pitch of `angle` degrees, and keeps the display at FPSLimit frames per second with vertical
// sync off. It places its own object after every frame step, so a shake goes on a child (the camera).
// Still while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace game {

class CameraPos : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target; // found at creation
    glm::vec3 startPos{0, 2.6f, -5};         // offset from the target; x is not used
    float angle = 20;                        // pitch, degrees about x
    glm::vec3 posCamera{0.0f};               // smoothed position
    glm::vec3 angleCam{0.0f};                // orientation eased to, Euler degrees
    int FPSLimit = 60;

    void onCreate() override;
    void onFrame() override;
    void onAfterFrame() override;

private:
    void follow(const glm::vec3& p, float dt);
    void turn(float dt);
};

} // namespace game
