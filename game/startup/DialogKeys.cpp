/*
 * Polls the keyboard each frame and turns keys into the actions a pointer would cause. onFrame
 * stops unless its view is on top, then gives an open dropdown the keys exclusively; otherwise
 * they move the focus, press a control, deny or turn pages. The focus is a reference into the list
 * that focusable() rebuilds for each move, so controls that appear or vanish are taken into
 * account. showFrame runs last and brings the drawn ring in line with the focus.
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
#include "game/startup/OVT_Dialog.h"
#include "game/startup/OVT_DialogRoot.h"
#include "game/startup/OVT_FlowMenu.h"
#include "game/startup/TextPaging.h"

#include <algorithm>

namespace Overture {

namespace {

// Starts at the parent, so a control that carries a ScrollArea itself does not count as inside
// one.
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
        // Controls that refuse the pointer are skipped, so the keyboard cannot reach what a press
        // could not. Those inside a scroll area, such as the entries of a list, are left out as
        // well.
        if (kind && control->acceptsPointer() && !insideList(control->object())) controls.push_back(control);
    }
    return controls;
}

bool DialogKeys::onTop() const {
    const engine::SceneObject* top = nullptr;
    // No early exit: the last active dialog root in the world's object order counts as the top
    // one. The comparison is with this component's own object, so it must sit on the same object
    // as the OVT_DialogRoot.
    for (const auto& o : world().objects())
        if (o->activeInHierarchy() && o->getComponent<OVT_DialogRoot>()) top = o.get();
    return top == &object();
}

engine::Dropdown* DialogKeys::openList() const {
    for (auto* list : object().getComponentsInChildren<engine::Dropdown>())
        if (list->isExpanded()) return list;
    return nullptr;
}

// Only the ring is forgotten; focused_ stays, so showFrame can draw a new ring once the view runs
// again.
void DialogKeys::onDisable() {
    // The frame lies inside the view and goes with it.
    frame_ = nullptr;
    framed_ = nullptr;
}

void DialogKeys::onFrame() {
    const auto* input = world().system<engine::Input>();
    if (!input || !onTop()) return;
    const auto down = [input](const char* key) { return input->keyWentDown(key); };
    const bool shift = input->keyHeld("Left Shift") || input->keyHeld("Right Shift");

    if (engine::Dropdown* list = openList()) {
        int step = 0;
        if (down("Down")) step = 1;
        // Checked second, so Up wins when both keys go down in the same frame.
        if (down("Up")) step = -1;
        if (step != 0) {
            list->setSelectedIndex(list->selectedIndex() + step);
            // Opened again on the new choice, scrolled to it.
            list->hide();
            auto* ui = world().system<engine::UiSystem>();
            engine::PointerEvent event;
            event.ui = ui;
            list->onClick(event);
        }
        if (down("Return") || down("Keypad Enter") || down("Escape") || down("Tab")) list->hide();
        showFrame();
        // Leaves before the general keys, so the Return, Tab or Escape that closed the list does
        // not also press a control, move the focus or deny.
        return;
    }
    if (down("Tab")) move(shift ? -1 : 1);
    if (down("Down") || down("Right")) move(1);
    if (down("Up") || down("Left")) move(-1);
    if (down("Return") || down("Keypad Enter") || down("Space")) {
        // With nothing focused, the first press key focuses the first control and presses it in
        // the same frame.
        if (!focused_.get()) move(1);
        if (auto* control = focused_.get()) press(*control);
    }
    if (down("Escape")) {
        engine::Button* deny = nullptr;
        if (auto* dialog = getComponent<OVT_Dialog>()) deny = dialog->denyButton;
        if (auto* menu = getComponent<OVT_FlowMenu>()) deny = menu->denyButton;
        // A deny button that is absent or does not accept the pointer makes Escape do nothing.
        if (deny && deny->acceptsPointer()) deny->click();
    }
    if (down("Page Down") || down("Page Up")) {
        for (auto* pager : object().getComponentsInChildren<TextPageChange>()) {
            if (down("Page Down"))
                pager->PageNext();
            else
                pager->PagePrevious();
            // Only the first pager found turns its page.
            break;
        }
    }
    showFrame();
}

void DialogKeys::move(int step) {
    const auto controls = focusable();
    if (controls.empty()) {
        focused_ = nullptr;
        return;
    }
    // A focused control that is gone or no longer focusable is not found, and the move starts
    // over: at the first control going forward, at the last going back.
    const auto at = std::find(controls.begin(), controls.end(), focused_.get());
    const int count = static_cast<int>(controls.size());
    // Adding count keeps the remainder from going negative: with 5 controls, a step of -1 from
    // index 0 gives (-1 + 5) % 5 = 4, and +1 from index 4 gives 0.
    int index = at == controls.end() ? (step > 0 ? 0 : count - 1)
                                     : ((static_cast<int>(at - controls.begin()) + step) % count + count) % count;
    focused_ = controls[static_cast<size_t>(index)];
}

void DialogKeys::press(engine::UiControl& control) {
    if (auto* button = dynamic_cast<engine::Button*>(&control)) return button->click();
    if (auto* toggle = dynamic_cast<engine::Toggle*>(&control)) return toggle->setIsOn(!toggle->isOn());
    if (auto* list = dynamic_cast<engine::Dropdown*>(&control)) {
        // A dropdown is opened through its own click handler, so the event is given the UI system
        // by hand.
        engine::PointerEvent event;
        event.ui = world().system<engine::UiSystem>();
        list->onClick(event);
    }
}

// A ring around the focused control, drawn over it; it takes no presses.
void DialogKeys::showFrame() {
    engine::UiControl* control = focused_.get();
    // The ring disappears while the control refuses the pointer, but focused_ is kept, so it
    // returns when the control accepts it again.
    if (control && !control->acceptsPointer()) control = nullptr;
    // Runs every frame, so it rebuilds only on a change. The second test catches a ring that is
    // missing for a control, or left over without one.
    if (control == framed_.get() && (frame_.get() != nullptr) == (control != nullptr)) return;
    if (auto* old = frame_.get()) world().destroy(*old);
    frame_ = nullptr;
    framed_ = control;
    if (!control) return;
    // Made a child of the focused control, so the ring follows its rectangle.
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
    for (const auto& side : sides) {
        engine::SceneObject& bar = world().createObject("focusSide", &frame);
        auto& r = bar.addComponent<engine::UiRect>();
        r.setAnchors(side.min, side.max);
        // On the axis where both anchors coincide, the pivot sits on that edge, so the bar's
        // thickness lies inside the frame: the top bar, anchored (0,1) to (1,1), gets pivot (0.5,
        // 1).
        r.pivot = {side.min.x == side.max.x ? side.min.x : 0.5f, side.min.y == side.max.y ? side.min.y : 0.5f};
        r.size = side.size;
        auto& image = bar.addComponent<engine::Image>();
        image.color = {1.0f, 0.75f, 0.1f, 1};
        image.catchesPointer = false;
    }
    frame_ = &frame;
}

} // namespace Overture
