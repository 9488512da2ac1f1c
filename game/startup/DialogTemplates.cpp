#include "game/startup/DialogTemplates.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/look/UiParts.h"
#include "game/startup/OVT_AgeGate.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/OVT_LanguageSelect.h"

#include <string>

namespace Overture {

namespace {

namespace ui = game::ui;

constexpr glm::vec4 kDim{0, 0, 0, 0.55f};
constexpr glm::vec4 kBox{0.97f, 0.97f, 0.95f, 1};
constexpr glm::vec4 kInk{0.12f, 0.13f, 0.18f, 1};
constexpr glm::vec4 kGreen{0.2f, 0.65f, 0.3f, 1};
constexpr glm::vec4 kRed{0.75f, 0.3f, 0.25f, 1};
constexpr glm::vec4 kGrey{0.45f, 0.45f, 0.5f, 1};
constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};
constexpr float kBoxWidth = 960, kBoxHeight = 1320;

// The dimmed screen and the dialog's box on it; returns the box.
engine::SceneObject& dialogBox(engine::World& world, engine::SceneObject& root, engine::Image*& background) {
    root.addComponent<engine::UiRect>().stretchToParent();
    root.addComponent<engine::Image>().color = kDim;
    engine::SceneObject& box = ui::panel(world, "DialogBox", root, {kCentre, {0, -120}, {kBoxWidth, kBoxHeight}}, kBox);
    background = box.getComponent<engine::Image>();
    return box;
}

engine::TextLabel& title(engine::World& world, engine::SceneObject& box) {
    engine::TextLabel& label = ui::label(world, "titleText", box, {kTop, {0, -50}, {kBoxWidth - 80, 150}}, "", 80);
    label.color = kInk;
    return label;
}

void defineStandardDialog(engine::World& world) {
    world.defineTemplate(std::string(kStandardDialogTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_Dialog>();
        engine::SceneObject& box = dialogBox(world, root, view.background);
        view.titleText = &title(world, box);
        view.bodyText = &ui::label(world, "bodyText", box, {kTop, {0, -230}, {kBoxWidth - 100, 820}}, "", 54, -1);
        view.bodyText->color = kInk;
        view.bodyText->setWrapping(true);
        view.bodyText->setAlignment(engine::TextLabel::HorizontalAlign::Left, engine::TextLabel::VerticalAlign::Top);
        view.acceptButton =
            &ui::button(world, "acceptButton", box, {kBottom, {0, 250}, {640, 170}}, "Accept", kGreen, [] {});
        view.denyButton = &ui::button(world, "denyButton", box, {kBottom, {0, 60}, {640, 150}}, "Deny", kRed, [] {});
        view.closeButton =
            &ui::button(world, "closeButton", box, {kBottom, {0, 60}, {640, 170}}, "Close", kGrey, [] {});
        // The switch: a toggle with its check mark, and its label beside it.
        engine::SceneObject& toggle = ui::panel(world, "toggleButton", box, {kBottom, {-300, 300}, {160, 90}}, kGrey);
        view.toggleButton = &toggle.addComponent<engine::Toggle>();
        engine::Image& mark = ui::image(world, "Switch", toggle, {kCentre, {35, 0}, {80, 80}}, kGreen);
        view.toggleButton->checkmark = &mark;
        view.toggleLabel = &ui::label(world, "toggleLabel", toggle, {{0, 0.5f}, {190, 0}, {560, 100}}, "", 54, -1);
        view.toggleLabel->color = kInk;
    });
}

engine::TextLabel& dateField(engine::World& world, engine::SceneObject& box, OVT_AgeGate& view, const char* name,
                             float y, void (OVT_AgeGate::*step)(int)) {
    engine::SceneObject& row =
        ui::panel(world, std::string(name) + "Row", box, {kTop, {0, y}, {860, 150}}, {0, 0, 0, 0});
    ui::button(world, std::string(name) + "Down", row, {{0, 0.5f}, {75, 0}, {150, 140}}, "-", kGrey,
               [&view, step] { (view.*step)(-1); });
    ui::button(world, std::string(name) + "Up", row, {{1, 0.5f}, {-75, 0}, {150, 140}}, "+", kGrey,
               [&view, step] { (view.*step)(1); });
    engine::TextLabel& text = ui::label(world, name, row, {kCentre, {0, 0}, {520, 140}}, "", 70);
    text.color = kInk;
    return text;
}

void defineAgeGate(engine::World& world) {
    world.defineTemplate(std::string(kAgeGateTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_AgeGate>();
        engine::SceneObject& box = dialogBox(world, root, view.background);
        view.titleText = &title(world, box);
        view.dayText = &dateField(world, box, view, "dayText", -330, &OVT_AgeGate::StepDay);
        view.monthText = &dateField(world, box, view, "monthText", -500, &OVT_AgeGate::StepMonth);
        view.yearText = &dateField(world, box, view, "yearText", -670, &OVT_AgeGate::StepYear);
        view.Display = &ui::label(world, "Display", box, {kTop, {0, -860}, {kBoxWidth - 80, 110}}, "", 56);
        view.Display->color = kGrey;
        view.acceptButton =
            &ui::button(world, "acceptButton", box, {kBottom, {0, 80}, {640, 170}}, "Accept", kGreen, [] {});
    });
}

void defineLanguageSelect(engine::World& world) {
    world.defineTemplate(std::string(kLanguageTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_LanguageSelect>();
        engine::SceneObject& box = dialogBox(world, root, view.background);
        view.titleText = &title(world, box);
        int index = 0;
        view.buttonTemplate = [&world, &box, index](OVT_LanguageSelect& select,
                                                    const AvailableLanguage& language) mutable {
            const float y = -260 - 190 * static_cast<float>(index++);
            ui::button(world, "lang_" + language.code, box, {kTop, {0, y}, {700, 160}}, language.name, kGreen,
                       [&select, code = language.code] { select.childClick(code); });
        };
    });
}

void defineFlowMenu(engine::World& world) {
    world.defineTemplate(std::string(kMenuTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_FlowMenu>();
        engine::SceneObject& box = dialogBox(world, root, view.background);
        view.titleText = &title(world, box);
        view.buttonHolder =
            &ui::panel(world, "buttonHolder", box, {kTop, {0, -180}, {kBoxWidth - 80, 700}}, {0, 0, 0, 0});
        view.buttonTemplate = [&world](OVT_FlowMenu& menu, const OVT_FlowItem& item, int index) -> engine::Button& {
            const float y = -60 - 132 * static_cast<float>(index);
            return ui::button(world, "menu_" + item.name, *menu.buttonHolder, {kTop, {0, y}, {880, 116}},
                              item.title.text, kGrey, [] {});
        };
        view.acceptButton =
            &ui::button(world, "menuAccept", box, {kBottom, {0, 70}, {640, 150}}, "Accept", kGreen, [] {});
        view.denyButton = &ui::button(world, "menuDeny", box, {kBottom, {0, 240}, {640, 130}}, "Deny", kRed, [] {});
    });
}

} // namespace

void defineDialogTemplates(engine::World& world) {
    defineStandardDialog(world);
    defineAgeGate(world);
    defineLanguageSelect(world);
    defineFlowMenu(world);
}

} // namespace Overture
