#pragma once
// Shakes its object around its resting local position with a random offset that shrinks linearly to
// nothing over the shake's duration. The state is class-wide, so there is one shake for the program
// and any code starts it without a reference to the camera: CameraShake::Shake(2, 0.07f, XZ). The
// object must not be positioned by anything else each frame (the run puts the camera under the
// follow rig). Frozen while the runner is dead, the game is paused or the runner flies.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/RunStateFields.h"
#include "game/runner/ShakeMode.h"

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace game {

class CameraShake : public engine::Component {
public:
    // --- class-wide shake state ---
    // The object carrying the last created component; checked, so a shake started while no camera
    // is in the scene (or after the scene went) moves nothing.
    static engine::Ref<engine::SceneObject> _transform;
    static float _elapsed;
    static float _time;
    static float _power;
    static float percentComplete; // 1: no shake is running
    static ShakeMode _mode;
    static glm::vec3 originalPosition;
    static RunStateTable runStateTable();

    // Starts (or restarts) a shake; a shake started while one runs keeps the first resting position.
    static void Shake(float duration, float power, ShakeMode mode = ShakeMode::XYZ);

    // --- wired in the scene ---
    // Reduced motion: shakes run their course (drawing the same random numbers) but move nothing.
    bool still = false;

    void onCreate() override;
    void onFrame() override;

private:
    static glm::vec3 selectAxes(const glm::vec3& offset, ShakeMode mode);
};

} // namespace game
