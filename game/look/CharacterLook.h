#pragma once
// How a character looks on the runner: the colours of its parts and the accessories it wears. The
// runner's model is built once (RunnerRig) with every accessory hidden; dressing paints its parts
// with the character's colours and shows the accessories the character wears. This is the only
// place that knows how a character looks.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <utility>
#include <vector>

namespace engine {
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace game {

struct Character;

// What a block of the runner is painted with.
enum class RunnerPaint { Skin, Hair, Shirt, Trousers, Shoes, Accent, Eyes, Blade, Hilt };

// On the runner's model object: its painted renderers and its accessories, filled in by the rig.
class RunnerWardrobe : public engine::Component {
public:
    std::vector<std::pair<RunnerPaint, engine::MeshRenderer*>> painted;
    engine::SceneObject* kruk = nullptr;     // the cap's brim
    engine::SceneObject* cap = nullptr;      // the cap's crown
    engine::SceneObject* spectate = nullptr; // the glasses
    engine::SceneObject* hair = nullptr;     // the long hair piece
    engine::SceneObject* sword = nullptr;    // the sword in the right hand, shown by the shop
    const Character* wearing = nullptr;      // the character last dressed in; none: the rig's own look
};

glm::vec4 paintOf(const Character& character, RunnerPaint paint);

// The runner (its object or any ancestor of its model) dressed as `character`. Paints come from
// materials shared by colour, so a change of character uploads nothing to the GPU.
void dressRunner(engine::SceneObject& runner, const Character& character);

// The wardrobe of the runner model under `runner` (hidden ones included); null when there is none.
RunnerWardrobe* wardrobeOf(const engine::SceneObject& runner);

} // namespace game
