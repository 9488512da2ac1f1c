#pragma once
// Frame pacing and focus as the game sees them, present in every run (windowed or headless) so that
// game code can set them without knowing which backend runs. The window applies them each frame.
// Usual values: vertical sync 0 and a target of 60 frames per second, set by the game's camera rig.
#include "engine/core/Event.h"
#include "engine/core/System.h"

#include <functional>
#include <vector>

namespace engine {

class Display : public System {
public:
    // Frames per second the loop paces itself to when vertical sync is off; <= 0: as fast as it can.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    // 0: no vertical sync (the target frame rate paces the loop); n > 0: present every n-th refresh.
    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int count) { vSyncCount_ = count < 0 ? 0 : count; }

    // The player's choices, applied by the window (a headless run has none to apply): filling the
    // screen, and vertical sync, which then paces at least every refresh whatever the game set.
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on) { fullscreen_ = on; }
    bool playerVSync() const { return playerVSync_; }
    void setPlayerVSync(bool on) { playerVSync_ = on; }

    // Whether the program's window has the keyboard focus (always true without a window).
    bool focused() const { return focused_; }
    // Called with the new state whenever the focus changes; returns an id for removeFocusListener.
    int addFocusListener(std::function<void(bool focused)> listener);
    void removeFocusListener(int id);
    // The window reports changes here; listeners run at once, inside the event pump.
    void reportFocus(bool focused);

private:
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool focused_ = true;
    bool fullscreen_ = false;
    bool playerVSync_ = false;
    Event<bool> focusListeners_;
};

} // namespace engine
