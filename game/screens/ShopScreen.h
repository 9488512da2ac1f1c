#pragma once
// The character shop's window in the menu: the preview model standing where the menu's runner
// stands (turned by dragging), the arrows, the price on the buy button or the select button, the
// gold, the rewarded video's button and its popup; and the main panel's "Characters" button that
// opens it. Objects are named after the ShopMenu fields that hold them, buttons after the operation
// they call. Also the run scene's ShopMenu, which only dresses the runner.
#include <nlohmann/json.hpp>

#include <functional>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace game {

class ShopMenu;

// Puts a runner, its model and its animation, under the object it is given: the scene's own
// runner builder, so the preview is the runner the menu and the run show.
using RunnerBuilder = std::function<void(engine::SceneObject& holder)>;

// `menuCharacter` is the menu's runner (the object holding its model); `buildRunner` makes the
// preview's.
ShopMenu& buildCharacterShop(engine::World& world, engine::SceneObject& canvas, engine::SceneObject& mainPanel,
                             engine::SceneObject& menuCharacter, const RunnerBuilder& buildRunner);

// The run's ShopMenu, dressing `runner` (the object holding the runner's model).
ShopMenu& addRunDressing(engine::World& world, engine::SceneObject& runner);

// The dump's "shop": the character on show (`numb`), the one stored as selected, the labels, what
// is shown, who the preview and the menu's runner wear, and the video on screen (its countdown);
// null in a scene without the shop.
nlohmann::json shopState(engine::World& world);

} // namespace game
