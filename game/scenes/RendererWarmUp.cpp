/*
 * Gathers the materials and textures a scene may draw into one request and hands it to the
 * renderer. The kind of scene decides how much goes in: overlay pictures, fonts and UI materials
 * are added for each, world materials only beyond the overlay. It searches the objects that exist
 * at the time of the call, so a scene has to call it after building everything else.
 */
#include "game/scenes/RendererWarmUp.h"

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiSystem.h"
#include "game/PickupKinds.h"
#include "game/look/Blocks.h"
#include "game/look/ModelLibrary.h"
#include "game/scenes/PickupTemplates.h"

namespace game {

namespace {

void addWorldMaterials(engine::World& world, const ModelLibrary& library, engine::RenderWarmUp& what) {
    for (const auto& m : library.allMaterials()) what.materials.push_back(m);
    for (const auto& m : blocks::curvedMaterials()) what.materials.push_back(m);
    for (engine::MeshRenderer* r : world.findComponents<engine::MeshRenderer>(true))
        what.materials.push_back(r->material);
    // The item effect wears the picked item's icon.
    for (const PickupKind& kind : PickupKinds::kAll) {
        // Each kind gets its own copy of the shared material. Setting the icon on the shared one
        // would list the same object again and again, wearing only the last icon.
        auto worn = std::make_shared<engine::Material>(*itemEffectMaterial());
        worn->setMainTexture(library.picture(kind.icon));
        what.materials.push_back(std::move(worn));
    }
}

} // namespace

void warmUpRenderer(engine::World& world, SceneLooks looks) {
    auto* renderer = world.system<engine::Renderer>();
    if (!renderer) return;
    engine::RenderWarmUp what;
    const ModelLibrary& library = models(world);
    what.still = looks == SceneLooks::Run;
    // Holds at a fixed render scale of 0.8, say, and also at 1.0 while the renderer is still
    // choosing its scale; a settled 1.0 leaves it false.
    what.scaled =
        looks != SceneLooks::OverlayOnly && (renderer->choosingRenderScale() || renderer->renderScale() < 1.0f);
    what.fades = looks == SceneLooks::Run; // obstacles between the camera and the runner (SeeThrough)
    if (looks != SceneLooks::OverlayOnly) addWorldMaterials(world, library, what);
    for (const auto& t : library.allPictures()) what.overlayTextures.push_back(t);
    for (engine::Image* image : world.findComponents<engine::Image>(true)) {
        if (image->sprite) what.overlayTextures.push_back(image->sprite->texture);
        if (image->material) what.overlayMaterials.push_back(image->material);
    }
    for (engine::TextLabel* label : world.findComponents<engine::TextLabel>(true)) {
        if (label->fontMaterial()) what.overlayMaterials.push_back(label->fontMaterial());
    }
    if (auto* ui = world.system<engine::UiSystem>()) {
        // Only the glyph pages the atlas has by now are listed.
        if (const auto font = ui->defaultFont()) {
            for (const auto& page : font->atlas().pages()) what.overlayTextures.push_back(page);
        }
    }
    renderer->warmUp(std::move(what));
}

} // namespace game
