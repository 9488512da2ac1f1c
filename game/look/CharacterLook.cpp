#include "game/look/CharacterLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CharacterTable.h"
#include "game/look/Blocks.h"

namespace game {

namespace {

constexpr glm::vec4 kEyes{0.12f, 0.12f, 0.16f, 1};
constexpr glm::vec4 kBlade{0.85f, 0.88f, 0.92f, 1};
constexpr glm::vec4 kHilt{0.95f, 0.72f, 0.2f, 1};

void show(engine::SceneObject* piece, bool shown) {
    if (piece) piece->setActive(shown);
}

} // namespace

glm::vec4 paintOf(const Character& c, RunnerPaint paint) {
    switch (paint) {
    case RunnerPaint::Skin: return c.skin;
    case RunnerPaint::Hair: return c.hair;
    case RunnerPaint::Shirt: return c.shirt;
    case RunnerPaint::Trousers: return c.trousers;
    case RunnerPaint::Shoes: return c.shoes;
    case RunnerPaint::Accent: return c.accent;
    case RunnerPaint::Eyes: return kEyes;
    case RunnerPaint::Blade: return kBlade;
    case RunnerPaint::Hilt: return kHilt;
    }
    return c.skin;
}

RunnerWardrobe* wardrobeOf(const engine::SceneObject& runner) {
    if (auto* own = runner.getComponent<RunnerWardrobe>()) return own;
    return runner.getComponentInChildren<RunnerWardrobe>(true);
}

void dressRunner(engine::SceneObject& runner, const Character& character) {
    RunnerWardrobe* wardrobe = wardrobeOf(runner);
    if (!wardrobe) return;
    for (auto& [paint, renderer] : wardrobe->painted) renderer->material = blocks::material(paintOf(character, paint));
    show(wardrobe->kruk, character.kruk);
    show(wardrobe->cap, character.cap);
    show(wardrobe->spectate, character.glasses);
    show(wardrobe->hair, character.hairPiece);
    wardrobe->wearing = &character;
}

} // namespace game
