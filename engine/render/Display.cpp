/*
 * Passes focus changes to listeners, dropping repeated reports and storing the new state first so
 * that focused() agrees inside a listener.
 */
#include "engine/render/Display.h"

#include <algorithm>

namespace engine {

int Display::addFocusListener(std::function<void(bool)> listener) { return focusListeners_.add(std::move(listener)); }

void Display::removeFocusListener(int id) { focusListeners_.remove(id); }

void Display::reportFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    focusListeners_.raise(focused);
}

} // namespace engine
