/*
 * Fades obstacles that stand between the camera and the runner. After a frame step it goes through
 * the mesh renderers, moves each obstacle's box to its place, tests it along z against the eye and
 * the runner's feet, and moves the renderer's fade one step. Boxes are measured once for each mesh
 * address, so a mesh must keep its vertices after that.
 */
#include "game/look/SeeThrough.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/ContentNames.h"
#include "game/look/SegmentLook.h"

#include <algorithm>

namespace game {

void SeeThrough::onCreate() {
    runner_ = world().findWithTag(Tags::Player);
    // A world's systems are there from its start: without a renderer nothing is drawn to fade.
    if (!world().system<engine::Renderer>()) setEnabled(false);
}

bool SeeThrough::hides(const glm::vec3& eye, const glm::vec3& feet, const Box& box) {
    return box.max.z < feet.z && box.min.z > eye.z;
}

const SeeThrough::Box& SeeThrough::boxOf(const engine::Mesh& mesh) {
    auto [found, added] = boxes_.try_emplace(&mesh);
    // An empty mesh keeps the zero box. Any other starts from a real vertex, since starting from
    // zero would stretch the box to take in the origin.
    if (added && !mesh.vertices.empty()) {
        found->second = {mesh.vertices.front().position, mesh.vertices.front().position};
        for (const engine::MeshVertex& v : mesh.vertices) {
            found->second.min = glm::min(found->second.min, v.position);
            found->second.max = glm::max(found->second.max, v.position);
        }
    }
    return found->second;
}

void SeeThrough::onAfterFrame() {
    engine::SceneObject* runner = runner_.get();
    if (!runner) return;
    const glm::vec3 eye = transform().position();
    const glm::vec3 feet = runner->transform().position() + glm::vec3(0, kFeet, 0);
    const float dt = time().unscaledFrameTime();
    for (engine::MeshRenderer* drawn : world().findComponents<engine::MeshRenderer>()) {
        if (!drawn->mesh || drawn->object().name() != segment_look::kObstacleLook) continue;
        const Box& local = boxOf(*drawn->mesh);
        const glm::vec3 at = drawn->transform().position(); // segments are neither turned nor scaled
        fadeTowards(*drawn, hides(eye, feet, {local.min + at, local.max + at}) ? kFaded : 1.0f, dt);
    }
}

void SeeThrough::fadeTowards(engine::MeshRenderer& drawn, float target, float dt) const {
    if (drawn.fade == target) return;
    // With dt at 0.05 the step is 0.3, so a solid obstacle goes 1, 0.7, 0.4, 0.3. The clamp lands
    // exactly on the target, which lets the equality test above end the fade.
    const float step = kFadeRate * dt;
    drawn.fade = drawn.fade < target ? std::min(target, drawn.fade + step) : std::max(target, drawn.fade - step);
}

} // namespace game
