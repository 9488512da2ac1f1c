/*
 * Builds the objects of the interface and answers how they stand to each other. A builder creates
 * an object under its parent, gives it a rectangle and adds the components that draw it or take
 * presses, then returns the object or the component for the caller to adjust. The versions that
 * take a text reference build the plain one with an empty text and then hand the label to
 * localize(). Drawing order follows the order of children, which fillBar() uses to layer its parts
 * and shownOnTop() to find what covers a panel.
 */
#include "game/look/UiParts.h"

#include "engine/core/World.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"
#include "game/ContentNames.h"
#include "game/language/LanguageController.h"
#include "game/look/ModelLibrary.h"
#include "game/services/AudiosManager.h"

#include <algorithm>

namespace game::ui {

namespace {

// Gives a new object its rectangle. The pivot equals the anchor, so the position is the distance
// between the same point of parent and object: with anchor {1, 1}, position {-20, -20} leaves 20
// units free at the right and at the top.
engine::UiRect& placed(engine::SceneObject& object, const Place& place) {
    auto& rect = object.addComponent<engine::UiRect>();
    rect.setAnchors(place.anchor, place.anchor);
    rect.pivot = place.anchor;
    rect.anchoredPosition = place.position;
    rect.size = place.size;
    return rect;
}

// The caption's place on a button: the whole height, the width less a margin on each side.
Place captionPlace(glm::vec2 size) {
    // A button 400 wide has margins of 24 and a caption of 352; one 100 wide has the least margin,
    // 16, and a caption of 68. At 50 wide the margins would leave 18, so half the width, 25, is
    // used instead.
    const float margin = std::max(16.0f, size.x * kCaptionMargin);
    return {anchors::kCentre, {0, 0}, {std::max(size.x - 2 * margin, size.x * 0.5f), size.y}};
}

} // namespace

engine::SceneObject& canvas(engine::World& world, std::string name) {
    engine::SceneObject& object = world.createObject(std::move(name));
    object.addComponent<engine::Canvas>();
    object.addComponent<engine::UiRect>().stretchToParent();
    return object;
}

engine::SceneObject& fullPanel(engine::World& world, std::string name, engine::SceneObject& parent,
                               const glm::vec4& background) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    object.addComponent<engine::UiRect>().stretchToParent();
    // With alpha 0 there is no image at all, so unlike overlay() such a panel has nothing to catch
    // a press until takePresses() adds it.
    if (background.a > 0) object.addComponent<engine::Image>().color = background;
    return object;
}

engine::SceneObject& panel(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                           const glm::vec4& background) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    placed(object, place);
    object.addComponent<engine::Image>().color = background;
    return object;
}

engine::SceneObject& topBand(engine::World& world, std::string name, engine::SceneObject& parent, float height,
                             const glm::vec4& background) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<engine::UiRect>();
    // The anchors span the parent's width, so the width in `size` is what is added to it, and 0
    // means exactly as wide. Both anchors have the same height, so there `size` is the real
    // height.
    rect.setAnchors({0, 1}, {1, 1});
    rect.pivot = anchors::kTop;
    rect.anchoredPosition = {0, 0};
    rect.size = {0, height};
    object.addComponent<engine::Image>().color = background;
    return object;
}

engine::Image& image(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                     const glm::vec4& color) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    placed(object, place);
    auto& picture = object.addComponent<engine::Image>();
    picture.color = color;
    // A picture laid over a button would otherwise take the presses meant for the button.
    picture.catchesPointer = false;
    return picture;
}

engine::TextLabel& label(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                         std::string text, float fontSize, int align) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    placed(object, place);
    auto& text_ = object.addComponent<engine::TextLabel>();
    text_.setText(std::move(text));
    text_.setFontSize(fontSize);
    using H = engine::TextLabel::HorizontalAlign;
    // Only the sign of `align` counts.
    text_.setAlignment(align < 0   ? H::Left
                       : align > 0 ? H::Right
                                   : H::Center,
                       engine::TextLabel::VerticalAlign::Middle);
    text_.setShrinkToFit(true); // a longer word of another language stays inside
    object.addComponent<Overture::LanguageResponder>();
    return text_;
}

engine::TextLabel& label(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                         engine::TextReference text, float fontSize, int align) {
    engine::TextLabel& shown = label(world, std::move(name), parent, place, std::string(), fontSize, align);
    localize(shown, std::move(text));
    return shown;
}

engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       engine::TextReference caption, const glm::vec4& color, std::function<void()> onClick) {
    // The empty string picks the plain builder and keeps it from making a caption of its own. The
    // name is copied, not moved, because the caption's name is made from it below.
    engine::Button& control = button(world, name, parent, place, std::string(), color, std::move(onClick));
    // An empty reference leaves the button without a caption object.
    if (caption.empty()) return control;
    // The place and the font size, 0.45 of the height (54 on a button 120 tall), must match those
    // of the plain builder, or the two kinds of caption would look different.
    localize(
        label(world, name + "Caption", control.object(), captionPlace(place.size), std::string(), place.size.y * 0.45f),
        std::move(caption));
    return control;
}

engine::TextLabel& oneLine(engine::TextLabel& label) {
    label.setWrapping(false);
    return label;
}

void localize(engine::TextLabel& label, engine::TextReference text) { engine::showLocalized(label, std::move(text)); }

void showPlain(engine::TextLabel& label, std::string text) {
    // The table text is let go first: a localizer that still held it could put it back over the
    // plain text when the language changes. A label that was never localized has nothing to let
    // go.
    if (auto* localizer = label.getComponent<engine::LabelLocalizer>()) localizer->setString({});
    label.setText(std::move(text));
}

engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       std::string caption, const glm::vec4& color, std::function<void()> onClick) {
    engine::SceneObject& object = world.createObject(name, &parent);
    placed(object, place);
    object.addComponent<engine::Image>().color = color;
    auto& control = object.addComponent<engine::Button>();
    // Every press is heard, before what it does (which may leave the scene); muted with the rest.
    control.clicked.add([] {
        // Without an AudiosManager the press makes no sound and still goes on to `onClick`.
        if (AudiosManager::instance) AudiosManager::instance->PlayingSound(Sounds::Click);
    });
    // Added after the sound, as an action that leaves the scene may take the manager with it.
    control.clicked.add(std::move(onClick));
    if (!caption.empty()) {
        label(world, name + "Caption", object, captionPlace(place.size), std::move(caption), place.size.y * 0.45f);
    }
    return control;
}

engine::Button& operationButton(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                                engine::TextReference caption, const glm::vec4& color, std::string operation,
                                std::function<void()> onClick) {
    engine::Button& control =
        button(world, std::move(name), parent, place, std::move(caption), color, std::move(onClick));
    control.operation = std::move(operation);
    return control;
}

// The explicit std::string below picks the plain builder, so the caption is shown as it is and
// gets no localizer. It must not be null; an empty one makes no caption object.
engine::Button& operationButton(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                                const char* caption, const glm::vec4& color, std::string operation,
                                std::function<void()> onClick) {
    engine::Button& control =
        button(world, std::move(name), parent, place, std::string(caption), color, std::move(onClick));
    control.operation = std::move(operation);
    return control;
}

// Writes both flags each time, so any state can follow any other. Selected also turns
// `interactable` off, which is what keeps the current choice from being pressed again.
void setState(engine::Button& button, ButtonState state) {
    button.interactable = state == ButtonState::Normal;
    button.current = state == ButtonState::Selected;
}

ButtonState stateOf(const engine::Button& button) {
    // Has to be asked first: a selected button is not interactable either and would otherwise be
    // taken for a disabled one.
    if (button.current) return ButtonState::Selected;
    return button.interactable ? ButtonState::Normal : ButtonState::Disabled;
}

engine::SceneObject& overlay(engine::World& world, std::string name, engine::SceneObject& parent,
                             const glm::vec4& background) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    object.addComponent<engine::UiRect>().stretchToParent();
    object.addComponent<engine::Image>().color = background; // drawn or not, it takes the presses
    return object;
}

void takePresses(engine::SceneObject& panel) {
    // An image already there keeps its colour and only starts to catch presses; a second one is
    // not added.
    auto* face = panel.getComponent<engine::Image>();
    if (!face) {
        face = &panel.addComponent<engine::Image>();
        face->color = palette::kNone; // takes the presses without drawing
    }
    // Set for a found image as well, since those made by image() have it off.
    face->catchesPointer = true;
}

namespace {

// Compares exactly, so a panel smaller than its parent by a single unit does not count as filling
// it. Without a rectangle the answer is no.
bool fillsParent(const engine::SceneObject& object) {
    const auto* rect = object.getComponent<engine::UiRect>();
    return rect && rect->anchorMin == glm::vec2(0) && rect->anchorMax == glm::vec2(1) && rect->size == glm::vec2(0) &&
           rect->anchoredPosition == glm::vec2(0);
}

// A shown window over all of its parent: a full panel that takes presses, or a full holder of one
// (the privacy review holds its dialogs).
bool coversParent(const engine::SceneObject& object) {
    // A hidden object hides its children too, so the search ends here. One that does not fill its
    // parent ends it as well, even if a child of it would.
    if (!object.activeSelf() || !fillsParent(object)) return false;
    for (const auto& component : object.components()) {
        // Components that are no part of the interface give null here and are passed over.
        const auto* part = dynamic_cast<const engine::UiComponent*>(component.get());
        if (part && part->enabled() && part->blocksPointer()) return true;
    }
    // A child that fills this object fills the parent too, since this object does. That makes the
    // test hold through any depth of full holders.
    for (const engine::SceneObject* child : object.children())
        if (coversParent(*child)) return true;
    return false;
}

} // namespace

bool shownOnTop(const engine::SceneObject& panel) {
    // A panel under a hidden parent is not shown, even when it is active itself.
    if (!panel.activeInHierarchy()) return false;
    // A later sibling of the panel, or of any object above it, is drawn over it.
    for (const engine::SceneObject* at = &panel; at->parent(); at = at->parent()) {
        const auto& siblings = at->parent()->children();
        // Turns true once the loop has passed `at`. With children menu, store and dialog, a panel
        // inside the store can be covered at this level by the dialog but not by the menu, which
        // is drawn before it.
        bool later = false;
        for (const engine::SceneObject* sibling : siblings) {
            if (sibling == at) {
                later = true;
                continue;
            }
            if (later && coversParent(*sibling)) return false;
        }
    }
    return true;
}

engine::Image& icon(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                    std::string_view kind) {
    engine::Image& picture = image(world, std::move(name), parent, place, palette::kWhite);
    picture.sprite = engine::UiSprite::fromTexture(models(world).icon(kind));
    // The picture is fitted into the place without being distorted, so it may leave part of the
    // place empty.
    picture.preserveAspect = true;
    return picture;
}

engine::Image& coinIcon(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place) {
    return icon(world, std::move(name), parent, place, Tags::Coin);
}

engine::TextLabel& goldFigure(engine::World& world, std::string iconName, std::string figureName,
                              engine::SceneObject& parent, const Place& coin, glm::vec2 figure, float fontSize) {
    coinIcon(world, std::move(iconName), parent, coin);
    // Both share the coin's anchor; the position is the pivot's, at the anchor's share of the size.
    const float coinRight = coin.position.x + (1 - coin.anchor.x) * coin.size.x;
    // Half the height less the anchor's share leads from the pivot to the middle: with anchor {0,
    // 1}, a coin 60 x 60 at {40, -40} has its right edge at 100 and its middle at -70.
    const float coinMiddle = coin.position.y + (0.5f - coin.anchor.y) * coin.size.y;
    // Turns the wanted left edge and middle back into a pivot position. For that coin and a figure
    // 200 x 50 it gives {120, -45}: the figure starts 20 after the coin and reaches from -45 down
    // to -95, with its middle at -70 as well. At a right-hand anchor the figure's full width is
    // added, because its pivot is then its right edge.
    const glm::vec2 at{coinRight + kFigureGap + coin.anchor.x * figure.x,
                       coinMiddle - (0.5f - coin.anchor.y) * figure.y};
    // Aligned to the left, so a longer number grows away from the coin. It shows "0" until the
    // caller sets a figure.
    engine::TextLabel& shown =
        label(world, std::move(figureName), parent, {coin.anchor, at, figure}, std::string("0"), fontSize, -1);
    shown.color = palette::kGold;
    return shown;
}

engine::Image& fillBar(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       const glm::vec4& color, const glm::vec4& back) {
    // Made before the bar, so that the bar, a later sibling in the same place, is drawn over it.
    // The name is copied here and moved only in the next call.
    image(world, name + "Back", parent, place, back);
    engine::Image& bar = image(world, std::move(name), parent, place, color);
    // Filled mode shows only the share set by setFillAmount(), so the caller changes that amount
    // and leaves the size alone.
    bar.drawMode = engine::Image::DrawMode::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.fillOrigin = 0;
    bar.setFillAmount(0);
    return bar;
}

} // namespace game::ui
