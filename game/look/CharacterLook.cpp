/*
 * Paints a runner and shows its accessories from one Character. dressRunner asks wardrobeOn for
 * the runner's RunnerWardrobe, which is found or else built on the head, and then only swaps
 * materials and visibility on the pieces it lists. The build depends on its order: the accessories
 * are hung before the renderers are gathered, so they are painted with the body, while the sword
 * is taken out again.
 */
#include "game/look/CharacterLook.h"

#include "engine/core/Fault.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/Character.h"
#include "game/look/ModelLibrary.h"

#include <algorithm>

namespace game {

namespace {

void show(engine::SceneObject* piece, bool shown) {
    if (piece) piece->setActive(shown);
}

engine::SceneObject* hang(engine::World& world, engine::SceneObject& on, const char* model) {
    engine::SceneObject& piece = models(world).place(world, model, &on);
    piece.setActive(false);
    return &piece;
}

} // namespace

RunnerWardrobe* wardrobeOf(const engine::SceneObject& runner) {
    // The object itself is tried first, so the head can be passed as well as an ancestor of it.
    if (auto* own = runner.getComponent<RunnerWardrobe>()) return own;
    return runner.getComponentInChildren<RunnerWardrobe>(true);
}

RunnerWardrobe& wardrobeOn(engine::SceneObject& runner) {
    if (RunnerWardrobe* found = wardrobeOf(runner)) return *found;
    engine::SceneObject* head = runner.name() == "Head" ? &runner : runner.findDescendant("Head");
    engine::SceneObject* hand = runner.findDescendant("RightHand");
    LR_ASSERT(head && hand, "a runner model (its Head and RightHand) under " + runner.name());
    engine::World& world = runner.world();
    auto& wardrobe = head->addComponent<RunnerWardrobe>();
    wardrobe.cap = hang(world, *head, "runner/cap");
    wardrobe.kruk = hang(world, *head, "runner/kruk");
    wardrobe.spectate = hang(world, *head, "runner/spectate");
    wardrobe.hair = hang(world, *head, "runner/hair");
    wardrobe.sword = hang(world, *hand, "runner/sword");
    const auto swordParts = wardrobe.sword->getComponentsInChildren<engine::MeshRenderer>(true);
    // The parts are the model's own renderers, not those of whatever else the runner carries (its shadow).
    engine::SceneObject* model = head;
    while (model->name() != "Model" && model->parent()) model = model->parent();
    // Where no object named Model stands above the head, the climb has ended at the topmost
    // object, and all renderers under that one are gathered.
    for (auto* renderer : model->getComponentsInChildren<engine::MeshRenderer>(true)) {
        if (std::find(swordParts.begin(), swordParts.end(), renderer) == swordParts.end())
            wardrobe.skinned.push_back(renderer);
    }
    if (auto* own = wardrobe.sword->getComponent<engine::MeshRenderer>()) std::erase(wardrobe.skinned, own);
    return wardrobe;
}

void dressRunner(engine::SceneObject& runner, const Character& character) {
    RunnerWardrobe& wardrobe = wardrobeOn(runner);
    const auto skin = models(runner.world()).skin(character.skinPicture);
    LR_ASSERT(skin, "the skin " + character.skinPicture + " is loaded");
    for (auto* renderer : wardrobe.skinned) renderer->material = skin;
    // The sword is not touched here: dressing neither shows nor hides it.
    show(wardrobe.kruk, character.kruk);
    show(wardrobe.cap, character.cap);
    show(wardrobe.spectate, character.glasses);
    show(wardrobe.hair, character.hairPiece);
    // Keeps the address, not a copy, so the Character must outlive every reader of this field.
    wardrobe.wearing = &character;
}

} // namespace game
