#pragma once
// The keyboard and a game controller on a dialog: Tab, Down and Right move the focus to the next
// control, Shift+Tab, Up and Left to the one before; Enter (or Space, or the controller's A)
// presses the focused control, opening a closed list; Escape (B) closes an open list, else presses
// Deny where the dialog shows it. Page Up and Page Down turn the pages of a long text. An open list
// takes Up and Down for its options. Only the view on top listens, and while it does the UI's own
// focus rests, so one frame shows the focus, and Back is the dialog's alone (the menu behind it
// does not also ask whether to quit); it shows from the first key on, so touch and mouse
// players never see it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Dropdown;
class SceneObject;
class UiControl;
} // namespace engine

namespace Overture {

class DialogKeys : public engine::Component {
public:
    engine::UiControl* focused() const { return focused_.get(); }
    // The controls the focus visits, in the template's order.
    std::vector<engine::UiControl*> focusable() const;

private:
    void onFrame() override;
    void onList(engine::Dropdown& list, bool confirm, bool back, bool next, int step);
    void onDisable() override;
    bool onTop() const;
    void move(int step);
    void press(engine::UiControl& control);
    void showFrame();
    engine::Dropdown* openList() const;

    engine::Ref<engine::UiControl> focused_;
    engine::Ref<engine::SceneObject> frame_;
    engine::Ref<engine::UiControl> framed_;
};

} // namespace Overture
