#include "game/scenes/MamontHazard.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MergedParts.h"
#include "game/ContentNames.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/look/ModelLibrary.h"
#include "game/track/AnimPl.h"

namespace game {

namespace {

// It faces +x, the way it charges; its parts are the model's (content/models/beast.glb), under a
// "Beast" that the hazard moves.
void beast(engine::World& world, engine::SceneObject& hazard) {
    engine::SceneObject& beast = world.createObject("Beast", &hazard);
    beast.transform().setLocalPosition({MamontHazard::kStartX, 0, 0});
    models(world).place(world, "beast", &beast);
    beast.addComponent<engine::MergedParts>(); // its parts in one draw
}

void buildHazard(engine::SceneObject& root) {
    engine::World& world = root.world();
    // Across every lane wherever the marker sits, and thin: the runner crosses it once.
    auto& volume = root.addComponent<engine::BoxCollider>();
    volume.setTrigger(true);
    volume.setCenter({0, 1, 0});
    volume.setSize({12, 3, 1});

    engine::SceneObject& obj = world.createObject("MamontHazard", &root);
    obj.transform().setLocalPosition({0, 0, MamontHazard::kAhead});
    auto& animation = obj.addComponent<engine::Animation>();
    animation.addClips(contentOf(world).rigs.clips("mammoth"));
    animation.defaultClip = std::string(Clips::Mamont);
    beast(world, obj);
    root.addComponent<AnimPl>().obj = &obj;
}

} // namespace

void defineMamontTemplate(engine::World& world) { world.defineTemplate("Mamont", buildHazard); }

} // namespace game
