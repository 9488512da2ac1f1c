#pragma once
// The desktop's stand-in for swipes: the arrow keys and W/A/S/D give the four swipe directions to
// the Controller on the same object, which then takes and acts on them exactly as on a swipe.
// Keys are ignored while the runner takes no input (dead or paused), so none is saved up for later.
// In the game's world the keys are the action map's (the key map, the arrows, a controller's d-pad
// and stick); a world without one falls back to the arrows and W/A/S/D.
#include "engine/core/Component.h"
#include "game/SwipeDirection.h"

#include <string_view>

namespace game {

class Controller;

class DesktopSwipeKeys : public engine::Component {
public:
    // The direction a key gives, or Null for any other key.
    static SwipeDirection directionOfKey(std::string_view key);

    // Whether the runner takes the directions now: not while it is dead or the game is paused.
    static bool steers();

    void onCreate() override;
    void onFrame() override;

private:
    Controller* controller_ = nullptr;
};

} // namespace game
