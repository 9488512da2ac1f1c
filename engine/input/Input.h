#pragma once
// This frame's input: the primary pointer, touches, keys and the screen size.
//
// Between frames the window hands its events to handleEvent; tests and scripts use the scripted
// calls, which feed the same queue, so the game cannot tell them apart. Once per frame, before the
// frame steps, the World calls onInput, which turns the queued events into this frame's state.
// Positions are pixels with the origin at the bottom-left and y growing upwards. The screen is
// 1280 x 720 until the window (or a script) says otherwise.
//
// The primary pointer is the left mouse button, or the first finger put down while the pointer is
// free; further fingers only appear as touches. Each button, finger and key changes at most once
// per frame: an event that would press, release or cancel something already changed this frame
// waits, with everything queued after it, for the next frame. So a tap shorter than a frame is
// still seen held for one frame, and no press and release cancel out unseen.
//
// Game code finds it with world().system<Input>(). The program adds it to every World, headless
// included; a test World that runs input-reading components must add it too (without it, such
// components see no input).
#include "engine/core/System.h"
#include "engine/input/Gamepads.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace engine {

class Input : public System {
public:
    static constexpr int kDefaultScreenWidth = 1280;
    static constexpr int kDefaultScreenHeight = 720;
    // Finger identity of the touch the mouse makes when setMouseAsTouch is on.
    static constexpr std::int64_t kMouseFinger = -1;

    // --- from the window: mouse, finger, key, window size and focus events; others are ignored ---
    void handleEvent(const SDL_Event& event);

    // --- the scripted feed: positions in pixels, origin bottom-left, y up ---
    void pointerDown(float x, float y);
    void pointerMove(float x, float y);
    void pointerUp(float x, float y);
    void pointerUp(); // where the pointer was last put
    void touchDown(std::int64_t finger, float x, float y);
    void touchMove(std::int64_t finger, float x, float y);
    void touchUp(std::int64_t finger);
    void touchCancel(std::int64_t finger);
    void keyDown(std::string name);
    void keyUp(std::string name);
    // The mouse wheel turned by `steps` notches (above 0: away from the player, which scrolls up).
    void wheel(float steps);
    void setScreenSize(int width, int height);
    void loseFocus();
    void gainFocus();
    // A game controller was plugged in or pulled out (Gamepads reports them).
    void gamepadAdded();
    void gamepadRemoved();
    // Queues an event as another Input queued it (a recording played back).
    void feed(const InputEvent& event);
    // Every event queued from now on is also handed to `observer` (a recorder); empty: none.
    void setQueueObserver(std::function<void(const InputEvent&)> observer) { observer_ = std::move(observer); }
    // Off by default. When on, the mouse button also makes a touch (finger kMouseFinger), so
    // touch-driven controls can be used with a mouse on the desktop.
    void setMouseAsTouch(bool on) { mouseAsTouch_ = on; }

    // --- the frame ---
    void onInput(World&) override { update(); }
    // Starts a new frame of input from the queued events (what onInput does).
    void update();

    // --- this frame's state ---
    bool pointerHeld() const { return pointerOwner_ != Owner::None; }
    bool pointerWentDown() const { return pointerWentDown_; }
    bool pointerWentUp() const { return pointerWentUp_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    // Where the pointer was last put down. In the frame it went down, the pointer may already have
    // moved on from there (a drag begun and ended between two slow frames).
    glm::vec2 pointerPressPosition() const { return pointerPressPosition_; }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Key names as the keyboard labels them: "Escape", "Left", "Right", "Up", "Down", "A", "Space",
    // "Return". A phone's back button is reported as "Escape".
    bool keyHeld(std::string_view name) const { return keysHeld_.contains(name); }
    bool keyWentDown(std::string_view name) const { return keysWentDown_.contains(name); }
    bool keyWentUp(std::string_view name) const { return keysWentUp_.contains(name); }
    // Whether `name` is a key name as reported above (exactly, case included).
    // Game controllers press key names of their own ("PadA", "PadStickLeft": Gamepads).
    static bool isKeyName(std::string_view name);
    // Whether a game controller was pulled out this frame, and how many are plugged in.
    bool gamepadWentAway() const { return gamepadWentAway_; }
    int gamepadCount() const { return gamepadCount_; }
    // Whether the window has the focus (and is not minimised); true until a focus event says
    // otherwise. A focus change waits for the next frame after another one, so none goes unseen.
    bool focused() const { return focused_; }
    // The notches the mouse wheel turned this frame (above 0: away from the player).
    float wheelSteps() const { return wheelSteps_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

private:
    enum class Owner { None, Mouse, Finger };
    using Type = InputEvent::Type;

    void queue(InputEvent event) {
        if (observer_) observer_(event);
        queue_.push_back(std::move(event));
    }
    void queueMouseMotion(const SDL_Event& event);
    void queueMouseButton(const SDL_Event& event, Type type);
    void queueFinger(const SDL_Event& event, Type type);
    void queueWindowEvent(const SDL_Event& event);
    void queueKey(const SDL_Event& event, Type type);
    glm::vec2 flipped(float topLeftX, float topLeftY) const;

    void beginFrame();
    bool mustWait(const InputEvent& event) const;
    bool changesPointer(const InputEvent& event) const;
    void apply(const InputEvent& event);
    void applyPointer(const InputEvent& event);
    void applyTouch(const InputEvent& event);
    void applyKey(const InputEvent& event);
    void applyFocusLost();
    void pressPointer(Owner owner, std::int64_t finger, glm::vec2 position);
    void releasePointer(glm::vec2 position);
    int findTouch(std::int64_t finger) const; // index into touches_, or -1
    int lowestFreeTouchId() const;

    std::unique_ptr<Gamepads> gamepads_; // made with the first controller event
    std::deque<InputEvent> queue_;
    // The size as of the last queued event, so window positions queued after a resize flip right.
    int queuedWidth_ = kDefaultScreenWidth;
    int queuedHeight_ = kDefaultScreenHeight;
    glm::vec2 queuedPointer_{0.0f};
    bool mouseAsTouch_ = false;
    std::function<void(const InputEvent&)> observer_;

    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;
    bool focused_ = true;
    float wheelSteps_ = 0;
    bool gamepadWentAway_ = false;
    int gamepadCount_ = 0;
    Owner pointerOwner_ = Owner::None;
    std::int64_t pointerFinger_ = 0;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 pointerPressPosition_{0.0f};
    std::vector<Touch> touches_;
    struct TouchRecord {
        std::int64_t finger;  // the device's identity of the finger
        glm::vec2 frameStart; // position at the start of the frame, for deltaPosition
    };
    std::vector<TouchRecord> touchRecords_; // parallel to touches_
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysWentDown_;
    std::set<std::string, std::less<>> keysWentUp_;

    // What changed this frame, for the once-per-frame rule.
    bool pointerChanged_ = false;
    bool focusChanged_ = false;
    std::set<std::int64_t> fingersChanged_;
    std::set<std::string, std::less<>> keysChanged_;
};

} // namespace engine
