/*
 * Registers the layouts of four dialogs with the world, each as a function that builds the object
 * tree under a given root. A builder adds its view type first, because dialogBox writes the box's
 * image into the view; it then creates the parts and stores pointers to them in the view, which is
 * how the dialog code reaches them. Shared helpers make the titles, labels and buttons, and mark
 * them for a style to repaint. useGameDialogs hands the same template names to the viewer, so both
 * functions must agree on them.
 */
#include "game/startup/DialogTemplates.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/net/Browser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/look/UiParts.h"
#include "game/look/UiShapes.h"
#include "game/startup/DateDropDown.h"
#include "game/startup/DialogKeys.h"
#include "game/startup/ExpandedDropdown.h"
#include "game/startup/OVT_AgeGate.h"
#include "game/startup/OVT_Appearance.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/OVT_FlowViewer.h"
#include "game/startup/OVT_LanguageSelect.h"
#include "game/startup/OVT_Switch.h"
#include "game/startup/TextPaging.h"

#include <string>

namespace Overture {

namespace {

namespace ui = game::ui;
using Type = OVT_ButtonAppearance::ButtonType;

using namespace game::ui::anchors;
using namespace game::ui::palette; // the template's own look, which a style replaces
// Several widths inside the box are derived from this one and follow a change: the title gets 960
// - 100 = 860, the body 960 - 110 = 850. The date row (880) and the buttons have fixed widths and
// do not follow.
constexpr float kBoxWidth = 960, kBoxHeight = 1400;

// The dimmed screen, which takes every press on it as the kit's overlays do, and the dialog's box on
// it, with the keyboard; returns the box.
engine::SceneObject& dialogBox(engine::World& world, engine::SceneObject& root, OVT_DialogRoot& view) {
    root.addComponent<engine::UiRect>().stretchToParent();
    root.addComponent<engine::Image>().color = kDim;
    // DialogKeys has to sit on the root beside the view: it compares its own object with that of
    // the topmost OVT_DialogRoot and looks for the controls beneath itself.
    root.addComponent<DialogKeys>();
    engine::SceneObject& box =
        ui::panel(world, "DialogBox", root, {kCentre, {0, -60}, {kBoxWidth, kBoxHeight}}, kPaper);
    view.background = box.getComponent<engine::Image>();
    return box;
}

engine::TextLabel& inkLabel(engine::World& world, OVT_DialogRoot& view, std::string name, engine::SceneObject& parent,
                            const ui::Place& place, float fontSize, int align = 0) {
    engine::TextLabel& label = ui::label(world, std::move(name), parent, place, "", fontSize, align);
    label.color = kInk;
    // Listed in the view as well as coloured: a label made with ui::label directly, such as a date
    // list's caption, has the ink colour but is missing from this list.
    view.inkLabels.push_back(&label);
    return label;
}

engine::TextLabel& title(engine::World& world, OVT_DialogRoot& view, engine::SceneObject& box) {
    engine::TextLabel& label = inkLabel(world, view, "titleText", box, {kTop, {0, -40}, {kBoxWidth - 100, 170}}, 70);
    label.setWrapping(true);
    label.setOverflow(engine::TextLabel::Overflow::Truncate);
    return label;
}

// A button whose face a style paints by its part.
engine::Button& styled(engine::Button& button, Type type) {
    button.object().addComponent<OVT_ButtonAppearance>().buttonType = type;
    if (auto* label = button.object().getComponentInChildren<engine::TextLabel>(true)) label->color = kWhite;
    return button;
}

// A button of the string tables' caption, or (below) of a caption set later.
engine::Button& styledButton(engine::World& world, std::string name, engine::SceneObject& parent,
                             const ui::Place& place, engine::TextReference caption, glm::vec4 color, Type type) {
    // The click handler passed is empty; what a press does is added to `clicked` afterwards, as
    // the page buttons below do.
    return styled(ui::button(world, std::move(name), parent, place, std::move(caption), color, [] {}), type);
}
engine::Button& styledButton(engine::World& world, std::string name, engine::SceneObject& parent,
                             const ui::Place& place, const char* caption, glm::vec4 color, Type type) {
    return styled(ui::button(world, std::move(name), parent, place, std::string(caption), color, [] {}), type);
}

// The switch: a track with a cover while off and a knob at one end, its label to the right.
OVT_Switch& onOffSwitch(engine::World& world, engine::SceneObject& parent, const ui::Place& place) {
    engine::SceneObject& track = ui::panel(world, "toggleButton", parent, place, kGreen);
    track.getComponent<engine::Image>()->sprite = ui::shapeSprite("Pill");
    track.getComponent<engine::Image>()->drawMode = engine::Image::DrawMode::Sliced;
    track.addComponent<engine::Toggle>();
    auto& view = track.addComponent<OVT_Switch>();
    view.background = track.getComponent<engine::Image>();
    // The cover has the track's full size, so while it is shown its grey hides the green. Cover
    // and knob catch no pointer, because they lie on the track and would take the presses meant
    // for its Toggle.
    engine::Image& cover = ui::image(world, "Cover", track, {kCentre, {0, 0}, place.size}, kGrey);
    cover.sprite = ui::shapeSprite("Pill");
    cover.drawMode = engine::Image::DrawMode::Sliced;
    cover.catchesPointer = false;
    view.Cover = &cover.object();
    engine::Image& knob = ui::image(world, "Switch", track, {kLeft, {0, 0}, {place.size.y - 12, -12}}, kWhite);
    knob.sprite = ui::shapeSprite("Pill");
    knob.drawMode = engine::Image::DrawMode::Sliced;
    knob.catchesPointer = false;
    view.Switch = knob.object().getComponent<engine::UiRect>();
    return view;
}

void defineStandardDialog(engine::World& world) {
    world.defineTemplate(std::string(kStandardDialogTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_Dialog>();
        engine::SceneObject& box = dialogBox(world, root, view);
        view.titleText = &title(world, view, box);
        // The body: as many lines as fit, page by page.
        view.bodyText = &inkLabel(world, view, "bodyText", box, {kTop, {0, -220}, {kBoxWidth - 110, 620}}, 50, -1);
        view.bodyText->setWrapping(true);
        view.bodyText->setOverflow(engine::TextLabel::Overflow::Page);
        view.bodyText->setAlignment(engine::TextLabel::HorizontalAlign::Left, engine::TextLabel::VerticalAlign::Top);

        // The page row under the body: back, "2 / 3", forward.
        engine::SceneObject& pages = ui::panel(world, "pages", box, {kTop, {0, -850}, {kBoxWidth - 110, 110}}, kNone);
        const auto pageButton = [&](const char* name, glm::vec2 anchor, float x, Type type, const char* arrow) {
            engine::Button& button = styledButton(world, name, pages, {anchor, {x, 0}, {150, 100}}, "", kGrey, type);
            engine::Image& face = *button.object().getComponent<engine::Image>();
            face.sprite = ui::shapeSprite(arrow);
            auto& pager = button.object().addComponent<TextPageChange>();
            pager.targetText = view.bodyText;
            // The handler outlives this call, so `type` is captured by value. `pager` names the
            // component itself, which sits on the button's own object, and not a local that ends
            // here.
            button.clicked.add([&pager, type] {
                if (type == Type::PageRight)
                    pager.PageNext();
                else
                    pager.PagePrevious();
            });
            return &pager;
        };
        TextPageChange* back = pageButton("pageBack", kLeft, 75, Type::PageLeft, "ArrowLeft");
        TextPageChange* forward = pageButton("pageForward", kRight, -75, Type::PageRight, "ArrowRight");
        view.pageBack = &back->object();
        view.pageForward = &forward->object();
        engine::TextLabel& number = inkLabel(world, view, "pageNum", pages, {kCentre, {0, 0}, {400, 100}}, 48);
        view.pageNum = &number.object().addComponent<TextPageNum>();
        // Can be wired only now: the number label refers to both pagers, in the order back,
        // forward, and to the text they turn.
        view.pageNum->pageChange = {back, forward};
        view.pageNum->targetTextBox = view.bodyText;

        // Stored shown, so a style reaches each of them; the dialog type then hides what it does not use.
        view.acceptButton = &styledButton(world, "acceptButton", box, {kBottom, {0, 220}, {660, 150}},
                                          ui::key("dialog.accept"), kGreen, Type::Accept);
        view.denyButton = &styledButton(world, "denyButton", box, {kBottom, {0, 50}, {660, 130}},
                                        ui::key("dialog.deny"), kRed, Type::Deny);
        // Shares the foot of the box with Accept and Deny, and would overlap them if all were left
        // showing.
        engine::SceneObject& closePanel =
            ui::panel(world, "closePanel", box, {kBottom, {0, 40}, {kBoxWidth - 110, 360}}, kNone);
        view.closePanel = &closePanel;
        view.toggleButton = &onOffSwitch(world, closePanel, {kTopLeft, {100, -60}, {170, 90}});
        // With its pivot in the centre, the 170 wide switch covers x 15 to 185. The label's pivot
        // is its left edge at 215, which leaves a gap of 30, and both stand at y -60, so their
        // middles line up. The label ends at 215 + 620 = 835, inside the panel's 850.
        view.toggleButton->object().getComponent<engine::UiRect>()->pivot = {0.5f, 0.5f};
        engine::TextLabel& toggleLabel =
            inkLabel(world, view, "label", closePanel, {kTopLeft, {215, -60}, {kBoxWidth - 110 - 230, 110}}, 46, -1);
        toggleLabel.object().getComponent<engine::UiRect>()->pivot = {0, 0.5f};
        toggleLabel.setOverflow(engine::TextLabel::Overflow::Truncate);
        // The label is a sibling of the switch in closePanel, not its child, so the switch has to
        // be told which object it is.
        view.toggleButton->label = &toggleLabel.object();
        view.closeButton = &styledButton(world, "closeButton", closePanel, {kBottom, {0, 20}, {660, 160}},
                                         ui::key("dialog.close"), kGrey, Type::Close);
    });
}

ExpandedDropdown& datePart(engine::World& world, engine::SceneObject& row, const char* name, float x, float width) {
    engine::SceneObject& object = ui::panel(world, name, row, {kLeft, {x, 0}, {width, 130}}, kWhite);
    // The pivot on the left edge makes x the left border of the list: day 0 to 220, month 240 to
    // 620, year 640 to 880, which fills the row's 880 with gaps of 20.
    object.getComponent<engine::UiRect>()->pivot = {0, 0.5f};
    auto& list = object.addComponent<ExpandedDropdown>();
    object.addComponent<OVT_DropDownAppearance>();
    engine::TextLabel& caption =
        ui::label(world, std::string(name) + "Caption", object, {kCentre, {0, 0}, {width - 30, 120}}, "", 48);
    caption.color = kInk;
    caption.setOverflow(engine::TextLabel::Overflow::Truncate);
    list.captionText = &caption;
    list.fontSize = 46;
    list.itemHeight = 100;
    list.visibleItems = 6;
    list.scrollBarWidth = 36;
    return list;
}

// No Deny button is made for this dialog, and DialogKeys looks for one only on OVT_Dialog and
// OVT_FlowMenu, so Back presses nothing here.
void defineAgeGate(engine::World& world) {
    world.defineTemplate(std::string(kAgeGateTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_AgeGate>();
        engine::SceneObject& box = dialogBox(world, root, view);
        view.titleText = &title(world, view, box);
        // Day, month and year side by side, the month widest for its name.
        engine::SceneObject& row = ui::panel(world, "dateSelector", box, {kTop, {0, -300}, {880, 130}}, kNone);
        // DateDropDown fills its three lists and listens to them in onStart, so they have to be
        // assigned here, while the tree is built.
        auto& picker = row.addComponent<DateDropDown>();
        picker.ddDay = &datePart(world, row, "ddDay", 0, 220);
        picker.ddMonth = &datePart(world, row, "ddMonth", 240, 380);
        picker.ddYear = &datePart(world, row, "ddYear", 640, 240);
        view.dateSelector = &picker;
        view.Display = &inkLabel(world, view, "Display", box, {kTop, {0, -520}, {kBoxWidth - 100, 120}}, 60);
        view.acceptButton = &styledButton(world, "acceptButton", box, {kBottom, {0, 80}, {660, 160}},
                                          ui::key("dialog.accept"), kGreen, Type::Accept);
    });
}

void defineLanguageSelect(engine::World& world) {
    world.defineTemplate(std::string(kLanguageTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_LanguageSelect>();
        engine::SceneObject& box = dialogBox(world, root, view);
        view.titleText = &title(world, view, box);
        view.buttonTemplate = [&world, &box](OVT_LanguageSelect& select, const AvailableLanguage& language,
                                             int index) -> engine::SceneObject& {
            (void)select;
            // Buttons 160 high in steps of 190 leave 30 between neighbours: index 0 stands at
            // -260, index 2 at -640.
            const float y = -260 - 190 * static_cast<float>(index);
            // Made with ui::button and not styledButton, so it carries no OVT_ButtonAppearance and
            // its caption has to be whitened here.
            engine::Button& button =
                ui::button(world, "lang_" + language.code, box, {kTop, {0, y}, {700, 160}}, " ", kGreen, [] {});
            button.object().addComponent<OVT_LangButton>();
            if (auto* label = button.object().getComponentInChildren<engine::TextLabel>(true)) label->color = kWhite;
            return button.object();
        };
    });
}

void defineFlowMenu(engine::World& world) {
    world.defineTemplate(std::string(kMenuTemplate), [&world](engine::SceneObject& root) {
        auto& view = root.addComponent<OVT_FlowMenu>();
        engine::SceneObject& box = dialogBox(world, root, view);
        view.titleText = &title(world, view, box);
        view.buttonHolder = &ui::panel(world, "buttonHolder", box, {kTop, {0, -220}, {kBoxWidth - 80, 760}}, kNone);
        view.buttonTemplate = [&world](OVT_FlowMenu& menu, const OVT_FlowItem& item,
                                       int index) -> engine::SceneObject& {
            // Steps of 140 for buttons 120 high leave 20 between them; index 3 stands at -430.
            const float y = -10 - 140 * static_cast<float>(index);
            engine::Button& button = styledButton(world, "menu_" + item.name, *menu.buttonHolder,
                                                  {kTop, {0, y}, {860, 120}}, " ", kGrey, Type::Menu);
            if (auto* label = button.object().getComponentInChildren<engine::TextLabel>(true)) {
                label->setFontSize(50);
                label->setOverflow(engine::TextLabel::Overflow::Truncate);
            }
            button.object().addComponent<OVT_FlowMenuButton>();
            return button.object();
        };
        // Accept is the lower button here, at 60 with Deny at 230, the reverse of the standard
        // dialog, where Accept stands at 220 above Deny at 50.
        view.acceptButton = &styledButton(world, "menuAccept", box, {kBottom, {0, 60}, {660, 150}},
                                          ui::key("dialog.accept"), kGreen, Type::Accept);
        view.denyButton = &styledButton(world, "menuDeny", box, {kBottom, {0, 230}, {660, 130}}, ui::key("dialog.deny"),
                                        kRed, Type::Deny);
    });
}

} // namespace

// Has to run before a viewer opens a dialog, because useGameDialogs passes on names alone.
void defineDialogTemplates(engine::World& world) {
    defineStandardDialog(world);
    defineAgeGate(world);
    defineLanguageSelect(world);
    defineFlowMenu(world);
}

void useGameDialogs(engine::World& world, OVT_FlowViewer& viewer) {
    viewer.OVTStandardDialogTemplate = kStandardDialogTemplate;
    viewer.OVTAgeGateTemplate = kAgeGateTemplate;
    viewer.OVTLanguageTemplate = kLanguageTemplate;
    viewer.OVTMenuTemplate = kMenuTemplate;
    // The Browser is looked up at each call, not when the viewer is set up, so it may be added to
    // the world afterwards. The lambda keeps a reference to the world, which therefore has to
    // outlive the viewer's use of it.
    viewer.openAddress = [&world](const std::string& address) {
        LR_PRESENT(world.system<engine::Browser>(), "the world's Browser").open(address);
    };
}

} // namespace Overture
