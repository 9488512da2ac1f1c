/*
 * Registers named builder functions with the world, each of which fills in the root object of one
 * copy of its template. Pickups, whether of a fixed kind or drawn at random, go through one helper
 * that gives the root its tag, trigger sphere and model. The spark effects and the item picture
 * share another that pairs growth with removal, so whoever spawns them need not clean up. The item
 * effect's material is a single object for the whole program, reached through its own function.
 */
#include "game/scenes/PickupTemplates.h"

#include "game/PickupKinds.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipFile.h"
#include "engine/core/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/Blocks.h"
#include "game/look/DestroyEffect.h"
#include "game/look/EffectBurst.h"
#include "game/look/ModelLibrary.h"
#include "game/look/UiParts.h"

#include <cmath>
#include <filesystem>
#include <string>

namespace game {

namespace {

// Pickups float at about knee height, where the runner's capsule passes through them.
constexpr glm::vec3 kTouchCentre{0, kPickupMiddleHeight, 0};
constexpr float kTouchRadius = 0.5f;

// The kind serves as both the object's tag and the model's name: "Egg" tags the root Egg and draws
// "pickups/Egg", so a new kind needs a model of that name.
void pickup(engine::SceneObject& root, std::string_view kind) {
    engine::World& world = root.world();
    root.setTag(std::string(kind));
    auto& touch = root.addComponent<engine::SphereCollider>();
    touch.setTrigger(true);
    touch.setCenter(kTouchCentre);
    touch.setRadius(kTouchRadius);
    engine::SceneObject& model = world.createObject("Model", &root);
    models(world).draw(model, "pickups/" + std::string(kind));
    if (kind == Tags::Coin) {
        auto& spin = root.addComponent<engine::Animation>();
        spin.addClips(contentOf(world).rigs.clips("coin"));
        spin.defaultClip = std::string(Clips::Spin);
    }
}

// Grows the effect over its lifetime; DestroyEffect removes it at the end.
void burst(engine::SceneObject& root, float lifetime, float startScale, float endScale) {
    // Both components get the same lifetime, so the growth ends as the object goes: sparks run
    // from scale 0.4 to 1.4 over a lifetime of 0.45.
    auto& grow = root.addComponent<EffectBurst>();
    grow.lifetime = lifetime;
    grow.startScale = startScale;
    grow.endScale = endScale;
    root.addComponent<DestroyEffect>().time = lifetime;
}

// A ring of sparks around a glow, growing outwards.
void sparks(engine::SceneObject& root, const glm::vec4& color, const glm::vec4& core) {
    engine::World& world = root.world();
    // Ten coins taken in one step make ten of these, so each is kept to a few objects.
    const ModelLibrary& library = models(world);
    library.draw(world.createObject("Sparks", &root), "effects/sparks").material = blocks::material(color);
    engine::SceneObject& glow = world.createObject("Glow", &root);
    // This scale is relative to the growing root, so the glow keeps its proportion to the sparks.
    glow.transform().setLocalScale(glm::vec3(0.35f));
    library.draw(glow, "effects/glow").material = blocks::transparentMaterial(core);
    burst(root, 0.45f, 0.4f, 1.4f);
}

void itemEffect(engine::SceneObject& root) {
    engine::World& world = root.world();
    models(world).draw(world.createObject("Picture", &root), "effects/item-picture").material = itemEffectMaterial();
    burst(root, 0.8f, 0.5f, 1.2f);
}

void powerUpEntry(engine::SceneObject& root) {
    engine::World& world = root.world();
    auto& rect = root.addComponent<engine::UiRect>();
    rect.size = {420, 110};
    auto& plate = root.addComponent<engine::Image>();
    plate.color = {0.08f, 0.1f, 0.16f, 0.6f};
    plate.catchesPointer = false;
    ui::image(world, "Icon2", root, {{0, 0.5f}, {8, 0}, {100, 100}}, {1, 1, 1, 1});
    engine::Image& bar = ui::image(world, "Icon", root, {{0, 0.5f}, {124, 0}, {280, 40}}, {1, 1, 1, 1});
    bar.drawMode = engine::Image::DrawMode::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillOrigin = 0;
}

} // namespace

std::shared_ptr<engine::Material> itemEffectMaterial() {
    // Built on the first call and shared from then on, so a picture set on it shows on every item
    // effect that wears it; a separate picture needs a copy of the material.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("lit");
        m->setTransparent(true);
        return m;
    }();
    return material;
}

void definePickupTemplates(engine::World& world) {
    for (const PickupKind& kind : PickupKinds::kAll) {
        world.defineTemplate(std::string(kind.tag), [tag = kind.tag](engine::SceneObject& root) { pickup(root, tag); });
    }
    world.defineTemplate("ItemSlot", [](engine::SceneObject& root) {
        // The draw sits inside the builder, so each copy gets its own. The result indexes items(),
        // 0 to 22 for 23 items, and the object carries the drawn item's tag, not "ItemSlot".
        const int pick = root.world().random().range(static_cast<int>(PickupKinds::kItemCount));
        pickup(root, PickupKinds::items()[static_cast<std::size_t>(pick)].tag);
    });
    // The names from here down must match the strings addPickupCollector gives itemAbsorb, so
    // rename them in both places.
    world.defineTemplate("CoinDie", [](engine::SceneObject& root) {
        sparks(root, {1, 0.85f, 0.2f, 1}, {1, 0.95f, 0.5f, 0.5f});
    });
    world.defineTemplate("TapDie", [](engine::SceneObject& root) {
        sparks(root, {0.3f, 0.95f, 0.4f, 1}, {0.6f, 1, 0.6f, 0.5f});
    });
    world.defineTemplate("DoubleDie", [](engine::SceneObject& root) {
        sparks(root, {1, 0.7f, 0.1f, 1}, {1, 0.9f, 0.3f, 0.5f});
    });
    world.defineTemplate("MagnetDie", [](engine::SceneObject& root) {
        sparks(root, {0.95f, 0.2f, 0.2f, 1}, {1, 0.6f, 0.6f, 0.5f});
    });
    world.defineTemplate("ItemEffect", itemEffect);
    world.defineTemplate("PowerUpEntry", powerUpEntry);
}

} // namespace game
