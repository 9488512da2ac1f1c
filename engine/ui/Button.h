#pragma once
// A button: a click (press and release over it, no drag) calls the click listeners in order.
#include "engine/core/Event.h"
#include "engine/ui/UiControl.h"

#include <string>

namespace engine {

class Button : public UiControl {
public:
    Event<> clicked;
    // The operation its click calls, by name ("Play"), for scripts that press it by what it does.
    std::string operation;

    // Calls the listeners as a click would, if the button is shown, enabled and interactable.
    void click();
    void onClick(const PointerEvent&) override { click(); }
};

} // namespace engine
