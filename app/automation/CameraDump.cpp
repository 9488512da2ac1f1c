/*
 * Describes the camera and the zombie as JSON without changing the world: a position as an array
 * of three numbers, and an object with visibility and clip. Each gives null when its component is
 * not found.
 */
#include "app/automation/CameraDump.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/track/ZombieController.h"

namespace lanerunner {

nlohmann::json describeCamera(engine::World& world) {
    const auto* camera = world.findComponent<engine::Camera>();
    if (!camera) return nullptr;
    const glm::vec3 p = camera->transform().position();
    return {p.x, p.y, p.z};
}

nlohmann::json describeZombie(engine::World& world) {
    const auto* zombie = world.findComponent<game::ZombieController>();
    if (!zombie) return nullptr;
    const engine::AnimationState* playing = zombie->anim ? zombie->anim->playingState() : nullptr;
    // A zombie without a mesh counts as not shown. Both branches of the clip are made json because
    // a conditional needs one common type.
    return {{"shown", zombie->meshZombie && zombie->meshZombie->activeInHierarchy()},
            {"clip", playing ? nlohmann::json(playing->name()) : nlohmann::json(nullptr)}};
}

} // namespace lanerunner
