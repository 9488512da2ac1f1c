#pragma once
// The UI kit's builders, which every screen and dialog uses: canvases, panels, overlays, labels,
// buttons and their states, icons and bars, placed by anchors (Anchors.h) in the canvas units of a
// 1080 x 1920 reference screen and coloured from the palette (Palette.h).
#include "engine/l10n/Localization.h"
#include "game/look/Anchors.h"
#include "game/look/Palette.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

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

// A button's caption keeps this share of the button's width free on each side (at least 16 units),
// so a long word shrinks before it reaches the edge.
inline constexpr float kCaptionMargin = 0.06f;

engine::SceneObject& canvas(engine::World& world, std::string name);
// A panel filling its parent, with an optional background colour (alpha 0: none).
engine::SceneObject& fullPanel(engine::World& world, std::string name, engine::SceneObject& parent,
                               const glm::vec4& background = glm::vec4(0));
engine::SceneObject& panel(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                           const glm::vec4& background);
// A panel across the whole width of its parent's top edge, `height` tall, on a wide screen too.
engine::SceneObject& topBand(engine::World& world, std::string name, engine::SceneObject& parent, float height,
                             const glm::vec4& background);
engine::Image& image(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                     const glm::vec4& color);
engine::TextLabel& label(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                         std::string text, float fontSize, int align = 0); // -1 left, 0 centre, +1 right
engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       std::string caption, const glm::vec4& color, std::function<void()> onClick);

// A button scripts and the keyboard can also press by what it does: `operation` ("Play").
engine::Button& operationButton(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                                engine::TextReference caption, const glm::vec4& color, std::string operation,
                                std::function<void()> onClick);
// A caption that is no text of a language: an arrow, or one set later (a price).
engine::Button& operationButton(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                                const char* caption, const glm::vec4& color, std::string operation,
                                std::function<void()> onClick);

// What a button shows it is: pressable (its pressed look comes by itself while held), not
// pressable now (a level already full), or the current one of a choice (the selected character),
// which is not pressed again. Disabled and selected buttons take no press and show it.
enum class ButtonState { Normal, Disabled, Selected };
void setState(engine::Button& button, ButtonState state);
ButtonState stateOf(const engine::Button& button);

// A panel filling its parent that takes every press inside it, drawn or not: nothing under it
// is reached while it is shown (a modal layer). Its children are pressed as usual.
engine::SceneObject& overlay(engine::World& world, std::string name, engine::SceneObject& parent,
                             const glm::vec4& background = palette::kNone);
// Makes a panel take every press on it, so that nothing under it is reached (a popup, a card).
void takePresses(engine::SceneObject& panel);
// Whether the panel is shown with no later full-screen window over it: what the player sees.
bool shownOnTop(const engine::SceneObject& panel);

// The picture of a pickup kind (a tag of ContentNames.h) in its proportions; the coin's for gold.
engine::Image& icon(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                    std::string_view kind);
engine::Image& coinIcon(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place);
// The coin at `coin` and a gold figure beside it: the figure's label, `figure` in size, in gold and
// left-aligned, starts kFigureGap after the coin and is centred on it in height, so a figure of any
// length never runs into its coin.
inline constexpr float kFigureGap = 20;
engine::TextLabel& goldFigure(engine::World& world, std::string iconName, std::string figureName,
                              engine::SceneObject& parent, const Place& coin, glm::vec2 figure, float fontSize);
// A bar that fills from the left, over its empty part; starts empty.
engine::Image& fillBar(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       const glm::vec4& color, const glm::vec4& back = palette::kBarBack);

// Every label follows the selected language's font. These show a text of the string tables and
// follow the selected language's text too: key("menu.play"), key("store.lives_owned", {3}).
inline engine::TextReference key(std::string name, std::vector<engine::TextArgument> arguments = {}) {
    return {std::move(name), std::move(arguments), {}};
}
engine::TextLabel& label(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                         engine::TextReference text, float fontSize, int align = 0);
engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       engine::TextReference caption, const glm::vec4& color, std::function<void()> onClick);
// The label keeps its text on one line, shrinking it (to half its size at most) until it fits the
// width, instead of breaking it into lines that would then shrink to fit the height.
engine::TextLabel& oneLine(engine::TextLabel& label);
// Shows a text of the tables on a label from now on, in the selected language and following it.
void localize(engine::TextLabel& label, engine::TextReference text);
// The label shows a text of its own (a number, a name) and no longer a text of the tables.
void showPlain(engine::TextLabel& label, std::string text);

} // namespace game::ui
