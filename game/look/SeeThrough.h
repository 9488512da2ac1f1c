#pragma once
// Keeps the runner in sight: an obstacle between the camera and the runner (the object tagged
// "Player"), one the runner has passed, is drawn see-through while it stands there, where it would
// hide the runner's legs or fill the bottom of the screen, and turns solid again should the runner
// fall back behind it. Only obstacles wholly behind the runner are ever faded, so nothing the
// runner still has to dodge is. It looks at the obstacles' look of the segments (segment_look::kObstacleLook) after
// every frame step, on the camera, and only where there is a renderer: a headless run without
// pictures pays nothing for it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <unordered_map>

namespace engine {
class SceneObject;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace game {

class SeeThrough : public engine::Component {
public:
    static constexpr float kFaded = 0.3f;    // the share of opacity of a hiding obstacle
    static constexpr float kFadeRate = 6.0f; // of the whole way, a second
    static constexpr float kFeet = -0.25f;   // the runner's soles, from its origin

    void onCreate() override;
    void onAfterFrame() override;

    struct Box {
        glm::vec3 min{0}, max{0};
    };
    // Whether a box lies wholly between the camera at `eye` and the runner's `feet` along the street.
    static bool hides(const glm::vec3& eye, const glm::vec3& feet, const Box& box);

private:
    const Box& boxOf(const engine::Mesh& mesh);
    void fadeTowards(engine::MeshRenderer& drawn, float target, float dt) const;

    engine::Ref<engine::SceneObject> runner_;
    std::unordered_map<const engine::Mesh*, Box> boxes_; // the obstacles' meshes are shared and few
};

} // namespace game
