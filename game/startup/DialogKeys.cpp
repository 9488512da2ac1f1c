/*
 * Reads the keys once per frame and turns them into focus moves, presses and page turns on the
 * dialog whose object carries this component. onFrame first checks that this dialog is the top
 * one, then gives an open list precedence over everything else, and ends by letting showFrame
 * match the ring to the focus. The focusable controls are collected afresh for each move, so a
 * control that began or ceased to take the pointer in between is accounted for.
 */
#include "game/startup/DialogKeys.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/ActionMap.h"
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_DialogRoot.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/TextPaging.h"

#include <algorithm>

namespace Overture {

namespace {

// The search starts at the parent, so a control that is itself a ScrollArea does not count as
// lying inside one.
bool insideList(const engine::SceneObject& object) {
    for (const engine::SceneObject* o = object.parent(); o; o = o->parent())
        if (o->getComponent<engine::ScrollArea>()) return true;
    return false;
}

} // namespace

std::vector<engine::UiControl*> DialogKeys::focusable() const {
    std::vector<engine::UiControl*> controls;
    for (auto* control : object().getComponentsInChildren<engine::UiControl>()) {
        const bool kind = dynamic_cast<engine::Button*>(control) || dynamic_cast<engine::Toggle*>(control) ||
                          dynamic_cast<engine::Dropdown*>(control);
        if (kind && control->acceptsPointer() && !insideList(control->object())) controls.push_back(control);
    }
    return controls;
}

// An active dialog root overwrites the one found before it, so the last in the world's object
// order counts as the top one.
bool DialogKeys::onTop() const {
    const engine::SceneObject* top = nullptr;
    for (const auto& o : world().objects())
        if (o->activeInHierarchy() && o->getComponent<OVT_DialogRoot>()) top = o.get();
    return top == &object();
}

engine::Dropdown* DialogKeys::openList() const {
    for (auto* list : object().getComponentsInChildren<engine::Dropdown>())
        if (list->isExpanded()) return list;
    return nullptr;
}

void DialogKeys::onDisable() {
    // The frame lies inside the view and goes with it.
    frame_ = nullptr;
    framed_ = nullptr;
}

void DialogKeys::onFrame() {
    const auto* input = world().system<engine::Input>();
    if (!input || !onTop()) return;
    auto* actions = world().system<game::ActionMap>();
    if (actions) {
        // Claimed again in each frame this dialog is on top; a covered dialog has returned above
        // and claims nothing.
        actions->setFocusOwner(this);
        actions->claimBack(*this); // its Back answers the dialog, and opens nothing behind it
    }
    const auto key = [input](const char* name) { return input->keyWentDown(name); };
    // The game's map of keys and controller buttons, else the plain keys.
    const auto action = [&](game::Action what, const char* plain) {
        return actions ? actions->wentDown(what) : key(plain);
    };
    const bool shift = input->keyHeld("Left Shift") || input->keyHeld("Right Shift");
    // Keypad Enter is read as a plain key in either case, Space only where there is no ActionMap
    // to answer for Confirm.
    const bool confirm = action(game::Action::Confirm, "Return") || key("Keypad Enter") || (!actions && key("Space"));
    const bool back = actions ? actions->backWentDownFor(*this) : key("Escape");
    const bool next = action(game::Action::FocusNext, "Tab");
    const bool up = action(game::Action::Up, "Up"), down = action(game::Action::Down, "Down");
    const bool left = action(game::Action::Left, "Left"), right = action(game::Action::Right, "Right");

    // An open list gets the frame's keys to itself: without the early return, Down would move the
    // choice and the focus together. If Up and Down go down in the same frame, Down wins.
    if (engine::Dropdown* list = openList()) {
        onList(*list, confirm, back, next, down ? 1 : up ? -1 : 0);
        showFrame();
        return;
    }
    if (next) move(shift ? -1 : 1);
    if (down || right) move(1);
    if (up || left) move(-1);
    if (confirm) {
        // With nothing focused yet, Confirm focuses the first control and presses it in the same
        // frame; if there is no focusable control, move leaves the focus empty and nothing is
        // pressed.
        if (!focused_.get()) move(1);
        if (auto* control = focused_.get()) press(*control);
    }
    if (back) {
        engine::Button* deny = nullptr;
        if (auto* dialog = getComponent<OVT_Dialog>()) deny = dialog->denyButton;
        if (auto* menu = getComponent<OVT_FlowMenu>()) deny = menu->denyButton;
        if (deny && deny->acceptsPointer()) deny->click();
    }
    if (key("PageDown") || key("PageUp")) {
        for (auto* pager : object().getComponentsInChildren<TextPageChange>()) {
            if (key("PageDown"))
                pager->PageNext();
            else
                pager->PagePrevious();
            // The standard dialog has two pagers on one text, and either can turn both ways.
            // Stopping after the first keeps one key press to one page.
            break;
        }
    }
    showFrame();
}

// An open list: up and down choose, and it opens again on the choice, scrolled to it; confirm,
// back and Tab close it.
void DialogKeys::onList(engine::Dropdown& list, bool confirm, bool back, bool next, int step) {
    if (step != 0) {
        list.setSelectedIndex(list.selectedIndex() + step);
        list.hide();
        engine::PointerEvent event;
        event.ui = world().system<engine::UiSystem>();
        list.onClick(event);
    }
    if (confirm || back || next) list.hide();
}

void DialogKeys::move(int step) {
    const auto controls = focusable();
    if (controls.empty()) {
        focused_ = nullptr;
        return;
    }
    const auto at = std::find(controls.begin(), controls.end(), focused_.get());
    const int count = static_cast<int>(controls.size());
    // Without a current control, a forward step starts at the first and a backward one at the
    // last. Otherwise the index wraps: with 4 controls, stepping back from 0 gives (-1 % 4 + 4) %
    // 4 = 3, the added count being needed because % keeps the minus sign.
    int index = at == controls.end() ? (step > 0 ? 0 : count - 1)
                                     : ((static_cast<int>(at - controls.begin()) + step) % count + count) % count;
    focused_ = controls[static_cast<size_t>(index)];
}

void DialogKeys::press(engine::UiControl& control) {
    if (auto* button = dynamic_cast<engine::Button*>(&control)) return button->click();
    if (auto* toggle = dynamic_cast<engine::Toggle*>(&control)) return toggle->setIsOn(!toggle->isOn());
    if (auto* list = dynamic_cast<engine::Dropdown*>(&control)) {
        engine::PointerEvent event;
        event.ui = world().system<engine::UiSystem>();
        list->onClick(event);
    }
}

// A ring around the focused control, drawn over it; it takes no presses.
void DialogKeys::showFrame() {
    engine::UiControl* control = focused_.get();
    // A control that stops taking the pointer keeps the focus but loses its ring until it takes
    // the pointer again.
    if (control && !control->acceptsPointer()) control = nullptr;
    if (control == framed_.get() && (frame_.get() != nullptr) == (control != nullptr)) return;
    if (auto* old = frame_.get()) world().destroy(*old);
    frame_ = nullptr;
    framed_ = control;
    if (!control) return;
    engine::SceneObject& frame = world().createObject("focusFrame", &control->object());
    auto& rect = frame.addComponent<engine::UiRect>();
    rect.stretchToParent();
    rect.size = {20, 20};
    constexpr float kThick = 8;
    const struct {
        glm::vec2 min, max, size;
    } sides[] = {{{0, 1}, {1, 1}, {0, kThick}},
                 {{0, 0}, {1, 0}, {0, kThick}},
                 {{0, 0}, {0, 1}, {kThick, 0}},
                 {{1, 0}, {1, 1}, {kThick, 0}}};
    // The bars are top, bottom, left and right. The anchors span the edge, so the size is 0 along
    // it and kThick across it.
    for (const auto& side : sides) {
        engine::SceneObject& bar = world().createObject("focusSide", &frame);
        auto& r = bar.addComponent<engine::UiRect>();
        r.setAnchors(side.min, side.max);
        // Where both anchors meet on an axis, the pivot goes to that same edge, so the bar grows
        // inward: the top bar gets {0.5, 1}, the left one {0, 0.5}.
        r.pivot = {side.min.x == side.max.x ? side.min.x : 0.5f, side.min.y == side.max.y ? side.min.y : 0.5f};
        r.size = side.size;
        auto& image = bar.addComponent<engine::Image>();
        image.color = {1.0f, 0.75f, 0.1f, 1};
        image.catchesPointer = false;
    }
    frame_ = &frame;
}

} // namespace Overture
