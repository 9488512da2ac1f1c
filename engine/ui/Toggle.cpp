/*
 * Keeps an on/off value and its check mark in step: a change stores the value and updates the mark
 * before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Image.h"

namespace engine {

void Toggle::onCreate() {
    UiControl::onCreate();
    showCheckmark();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    valueChanged.raise(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showCheckmark();
}

void Toggle::showCheckmark() {
    if (Image* mark = checkmark.get()) mark->setEnabled(isOn_);
}

} // namespace engine
