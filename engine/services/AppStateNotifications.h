#pragma once
// The application moving between the foreground and the background, as a phone reports it. On
// the desktop the window stands for the application: losing the focus or being minimised is the
// background, getting the focus back or being restored the foreground. Both reach the Input's
// queue as focus events (so scripts and recordings send them too); this system reads the Input's
// focus at the input step, after the Input, and tells its listeners of every change, on the
// main thread, before the frame steps. Without an Input it reports only what report() is given.
#include "engine/core/Event.h"
#include "engine/core/System.h"

#include <functional>

namespace engine {

enum class AppState { Background = 0, Foreground = 1 };

// "Background" or "Foreground".
const char* appStateName(AppState state);

class AppStateNotifications : public System {
public:
    AppState state() const { return state_; }
    // Returns an id for removeListener.
    int addListener(std::function<void(AppState)> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }
    // A change reaches the listeners at once; the same state again is no change.
    void report(AppState state);

    void onInput(World& world) override;

private:
    AppState state_ = AppState::Foreground;
    Event<AppState> listeners_;
};

} // namespace engine
