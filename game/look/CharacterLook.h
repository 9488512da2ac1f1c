#pragma once
// How a character looks on the runner: the skin its parts are painted with and the accessories it
// wears. The accessories (models runner/cap, runner/kruk, runner/spectate, runner/hair on the head,
// runner/sword in the right hand) are placed once, hidden, the first time a runner is dressed;
// dressing gives every part the character's skin and shows the accessories the character wears. This
// is the only place that knows how a character looks.
#include "engine/core/Component.h"

#include <vector>

namespace engine {
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace game {

struct Character;

// On the runner's head: its skinned renderers and its accessories, placed by wardrobeOn.
class RunnerWardrobe : public engine::Component {
public:
    std::vector<engine::MeshRenderer*> skinned; // every part and accessory but the sword
    engine::SceneObject* kruk = nullptr;        // the cap's brim
    engine::SceneObject* cap = nullptr;         // the cap's crown
    engine::SceneObject* spectate = nullptr;    // the glasses
    engine::SceneObject* hair = nullptr;        // the long hair piece
    engine::SceneObject* sword = nullptr;       // the sword in the right hand, shown by the shop
    const Character* wearing = nullptr;         // the character last dressed in; none: the model's own look
};

// The runner (its object or any ancestor of its model) dressed as `character`. Skins are materials
// of the model library, made once at load, so a change of character uploads nothing to the GPU.
void dressRunner(engine::SceneObject& runner, const Character& character);

// The wardrobe of the runner model under `runner` (hidden ones included); null when there is none.
RunnerWardrobe* wardrobeOf(const engine::SceneObject& runner);
// The wardrobe of the runner model under `runner`, its accessories placed (hidden) on first use.
RunnerWardrobe& wardrobeOn(engine::SceneObject& runner);

} // namespace game
