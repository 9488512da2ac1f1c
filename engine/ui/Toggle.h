#pragma once
// An on/off control: a click flips it; the value-changed listeners hear every change of value
// (also one made in code, unless made without notification). The check mark shows while on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiControl.h"

namespace engine {

class Image;

class Toggle : public UiControl {
public:
    Ref<Image> checkmark;
    Event<bool> valueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onCreate() override;
    void onClick(const PointerEvent&) override { setIsOn(!isOn_); }

private:
    void showCheckmark();
    bool isOn_ = false;
};

} // namespace engine
