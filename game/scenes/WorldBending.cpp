#include "game/scenes/WorldBending.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/PlayerSettings.h"
#include "game/look/Blocks.h"
#include "game/track/ShaderSeting.h"

#include <algorithm>

namespace game {

namespace {

void addCurvedMaterialsOfScene(engine::World& world, std::vector<std::shared_ptr<engine::Material>>& list) {
    for (engine::MeshRenderer* r : world.findComponents<engine::MeshRenderer>(true)) {
        if (!r->material || r->material->shader() != "curved") continue;
        if (std::find(list.begin(), list.end(), r->material) == list.end()) list.push_back(r->material);
    }
}

} // namespace

ShaderSeting& buildWorldBending(engine::World& world) {
    auto& bending = world.createObject("ShaderSeting").addComponent<ShaderSeting>();
    // Reduced motion keeps a little of the swing, so the street still reads as a curved world.
    const float swing = PlayerSettings::of(world).reducedMotion ? PlayerSettings::kReducedBend : 1.0f;
    bending.moveX = 20 * swing;
    bending.moveY = 10 * swing;
    bending.distance = 60;
    // The fog is the sky, so the far end of the street fades out into it.
    const auto* camera = world.findComponent<engine::Camera>(true);
    bending.fogColor = camera ? camera->clearColor : glm::vec4(0.45f, 0.7f, 0.95f, 1);
    bending.blocksMaterialList = blocks::curvedMaterials();
    addCurvedMaterialsOfScene(world, bending.blocksMaterialList);
    bending.growingMaterials = &blocks::curvedMaterials();
    return bending;
}

} // namespace game
