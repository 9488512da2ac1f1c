#pragma once
// Small builders for the screens: canvases, panels, labels and buttons placed by anchors in the
// canvas units of a 1080 x 1920 reference screen.
#include "engine/l10n/Localization.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class SceneObject;
class TextLabel;
class World;
} // namespace engine

namespace game::ui {

struct Place {
    glm::vec2 anchor{0.5f};   // anchors and pivot together
    glm::vec2 position{0.0f}; // from the anchor
    glm::vec2 size{100.0f};
};

engine::SceneObject& canvas(engine::World& world, std::string name);
// A panel filling its parent, with an optional background colour (alpha 0: none).
engine::SceneObject& fullPanel(engine::World& world, std::string name, engine::SceneObject& parent,
                               const glm::vec4& background = glm::vec4(0));
engine::SceneObject& panel(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                           const glm::vec4& background);
engine::Image& image(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                     const glm::vec4& color);
engine::TextLabel& label(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                         std::string text, float fontSize, int align = 0); // -1 left, 0 centre, +1 right
engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       std::string caption, const glm::vec4& color, std::function<void()> onClick);

// Every label follows the selected language's font. These show a text of the string tables and
// follow the selected language's text too: key("menu.play"), key("store.lives_owned", {3}).
inline engine::TextReference key(std::string name, std::vector<engine::TextArgument> arguments = {}) {
    return {std::move(name), std::move(arguments), {}};
}
engine::TextLabel& label(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                         engine::TextReference text, float fontSize, int align = 0);
engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       engine::TextReference caption, const glm::vec4& color, std::function<void()> onClick);
// Shows a text of the tables on a label from now on, in the selected language and following it.
void localize(engine::TextLabel& label, engine::TextReference text);
// The label shows a text of its own (a number, a name) and no longer a text of the tables.
void showPlain(engine::TextLabel& label, std::string text);

} // namespace game::ui
