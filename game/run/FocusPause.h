#pragma once
// Pauses the run when the application goes to the background (the window loses the focus or is
// minimised), as a press of the pause button does, pause panel included. Coming back to the
// foreground leaves the game paused: the player continues when ready. A finished run (the
// game-over screen) is left alone. The pause action (Escape, a controller's Start) and a controller
// pulled out during the run pause it the same way.
#include "engine/core/Component.h"
#include "engine/services/AppStateNotifications.h"

namespace engine {
class Button;
}

namespace game {

class GameControll;

class FocusPause : public engine::Component {
public:
    // --- wired in the scene ---
    GameControll* run = nullptr;
    engine::Button* pauseButton = nullptr;

    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

private:
    void appStateChanged(engine::AppState state);
    void pauseRun();

    int listener_ = 0;
};

} // namespace game
