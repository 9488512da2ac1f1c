#include "engine/render/Display.h"

#include <algorithm>

namespace engine {

int Display::addFocusListener(std::function<void(bool)> listener) {
    listeners_.push_back({nextListenerId_, std::move(listener)});
    return nextListenerId_++;
}

void Display::removeFocusListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Display::reportFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    // A listener may remove itself (or others) while we call it.
    auto listeners = listeners_;
    for (auto& l : listeners) l.call(focused);
}

} // namespace engine
