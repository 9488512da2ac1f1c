#include "game/look/UiParts.h"

#include "engine/core/World.h"
#include "engine/l10n/LabelLocalizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "game/language/LanguageController.h"

namespace game::ui {

namespace {

engine::UiRect& placed(engine::SceneObject& object, const Place& place) {
    auto& rect = object.addComponent<engine::UiRect>();
    rect.setAnchors(place.anchor, place.anchor);
    rect.pivot = place.anchor;
    rect.anchoredPosition = place.position;
    rect.size = place.size;
    return rect;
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

engine::Image& image(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                     const glm::vec4& color) {
    engine::SceneObject& object = world.createObject(std::move(name), &parent);
    placed(object, place);
    auto& picture = object.addComponent<engine::Image>();
    picture.color = color;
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
    engine::Button& control = button(world, name, parent, place, std::string(), color, std::move(onClick));
    if (caption.empty()) return control;
    localize(label(world, name + "Caption", control.object(), {{0.5f, 0.5f}, {0, 0}, place.size}, std::string(),
                   place.size.y * 0.45f),
             std::move(caption));
    return control;
}

void localize(engine::TextLabel& label, engine::TextReference text) { engine::showLocalized(label, std::move(text)); }

void showPlain(engine::TextLabel& label, std::string text) {
    if (auto* localizer = label.getComponent<engine::LabelLocalizer>()) localizer->setString({});
    label.setText(std::move(text));
}

engine::Button& button(engine::World& world, std::string name, engine::SceneObject& parent, const Place& place,
                       std::string caption, const glm::vec4& color, std::function<void()> onClick) {
    engine::SceneObject& object = world.createObject(name, &parent);
    placed(object, place);
    object.addComponent<engine::Image>().color = color;
    auto& control = object.addComponent<engine::Button>();
    control.clicked.add(std::move(onClick));
    if (!caption.empty()) {
        label(world, name + "Caption", object, {{0.5f, 0.5f}, {0, 0}, place.size}, std::move(caption),
              place.size.y * 0.45f);
    }
    return control;
}

} // namespace game::ui
