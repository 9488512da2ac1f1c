#pragma once
// One map from every input the player has to what it means. The keyboard's direction keys (a
// setting: KeyMap), the arrow keys, a game controller's d-pad and stick give the four swipe
// directions; Enter, Space and A confirm; Escape and B go back; Escape and Start pause; Tab moves
// the focus. Touch and mouse swipes are recognised by the Controller itself and land on the same
// directions.
//
// Each frame, right after the UI has taken the pointer, the map works out which actions began.
// While the registered steering takes them (DesktopSwipeKeys: a live runner, not paused), the
// directions are the runner's; otherwise they, Tab and confirm drive the UI's focus, so every menu
// button can be reached and pressed without a pointer.
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "game/SwipeDirection.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Input;
} // namespace engine

namespace game {

enum class Action { Left, Right, Up, Down, Confirm, Back, Pause, FocusNext };
constexpr int kActionCount = 8;

// The keyboard keys that give the four directions, besides the arrow keys (which always do).
struct KeyMap {
    std::string left = "A";
    std::string right = "D";
    std::string up = "W";
    std::string down = "S";
    bool operator==(const KeyMap&) const = default;
};

class ActionMap : public engine::System {
public:
    // Every action `name` (a key name as Input reports it) stands for under `keys`.
    static std::vector<Action> actionsOf(std::string_view name, const KeyMap& keys);
    static SwipeDirection directionOf(Action action);

    void setKeyMap(KeyMap keys) { keys_ = std::move(keys); }
    const KeyMap& keyMap() const { return keys_; }

    void onInput(engine::World& world) override;
    // Began this frame / held now, from any input that stands for it.
    bool wentDown(Action action) const { return wentDown_[static_cast<size_t>(action)]; }
    bool held(Action action) const { return held_[static_cast<size_t>(action)]; }
    // The direction that began this frame (the last one in the map's order), Null for none.
    SwipeDirection directionWentDown() const;

    // While a screen claims Back (the settings over the menu), Back is its alone: everyone else
    // reads it as not pressed, until the claim ends and the key or button is let go.
    void claimBack(engine::Component& owner) {
        backOwner_ = &owner;
        releasingBack_ = false;
    }
    void releaseBack() { releasingBack_ = true; }
    bool backWentDownFor(const engine::Component& owner) const {
        return backOwner_.get() == &owner && ownerBackWentDown_;
    }

    // The component that steers the runner with the directions while it lives and `steersNow`
    // says it takes them; null: none.
    void setSteering(engine::Component* steering, std::function<bool()> steersNow) {
        steering_ = steering;
        steersNow_ = std::move(steersNow);
    }

private:
    void keepClaimedBack();
    void driveFocus(engine::World& world);

    KeyMap keys_;
    std::array<bool, kActionCount> wentDown_{};
    std::array<bool, kActionCount> held_{};
    engine::Ref<engine::Component> steering_;
    std::function<bool()> steersNow_;
    engine::Ref<engine::Component> backOwner_;
    bool releasingBack_ = false;
    bool ownerBackWentDown_ = false;
};

} // namespace game
