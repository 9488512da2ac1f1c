/*
 * Turns SDL events, and the same kinds of input asked for by direct calls, into one queue of
 * InputEvents, then plays that queue out frame by frame. The handlers convert positions to pixels
 * from the bottom-left corner while queueing; nothing the game reads changes until update()
 * applies the events. update() clears the last frame's marks, then applies events in order until
 * one would hide a change already made this frame, so a quick press and release show in two
 * frames. Mouse and fingers share a single pointer, held by whichever pressed first. touches_ and
 * touchRecords_ run in parallel, one index for both.
 */
#include "engine/input/Input.h"

#include "engine/input/MouseScale.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

std::string keyName(SDL_Keycode key) {
    // The phone's back button is the game's back key, like Escape on the desktop.
    if (key == SDLK_AC_BACK) return "Escape";
    // SDL owns the returned text and may reuse it on the next call; the std::string result copies
    // it. A key without a name gives an empty string, which queueKey() drops.
    return SDL_GetKeyName(key);
}

} // namespace

// A name counts only in the exact spelling that queued key events use, so it is turned into a key
// and back. SDL's lookup ignores case: "space" finds the key but comes back as "Space" and is
// refused. "AC Back" is refused too, since that key reports itself as "Escape".
bool Input::isKeyName(std::string_view name) {
    if (name == "Escape" || Gamepads::isPadKeyName(name)) return true;
    const std::string text(name);
    const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
    return key != SDLK_UNKNOWN && keyName(key) == text;
}

// --- queueing ---

void Input::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: queueMouseButton(event, Type::PointerDown); break;
    case SDL_MOUSEBUTTONUP: queueMouseButton(event, Type::PointerUp); break;
    case SDL_MOUSEMOTION: queueMouseMotion(event); break;
    case SDL_FINGERDOWN: queueFinger(event, Type::TouchDown); break;
    case SDL_FINGERMOTION: queueFinger(event, Type::TouchMove); break;
    case SDL_FINGERUP: queueFinger(event, Type::TouchUp); break;
    case SDL_KEYDOWN: queueKey(event, Type::KeyDown); break;
    case SDL_KEYUP: queueKey(event, Type::KeyUp); break;
    case SDL_MOUSEWHEEL:
        // Wheel events made up from touches are dropped. A flipped direction reverses the sign, so
        // -1.5 flipped is queued as 1.5.
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
            wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
        break;
    case SDL_WINDOWEVENT: queueWindowEvent(event); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
        // Made at the first controller event. It gets this Input so that it can queue key presses
        // of its own.
        if (!gamepads_) gamepads_ = std::make_unique<Gamepads>();
        gamepads_->handleEvent(event, *this);
        break;
    default: break;
    }
}

void Input::queueMouseMotion(const SDL_Event& event) {
    // Mouse events made up from touches would count the finger twice.
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;
    // The scale must be applied before flipping, because flipped() subtracts from the queued
    // height: at a scale of 2, a mouse y of 100 counts as 200 from the top.
    const float scale = mousePixelsPerUnit(event.motion.windowID, queuedWidth_);
    glm::vec2 p = flipped(static_cast<float>(event.motion.x) * scale, static_cast<float>(event.motion.y) * scale);
    pointerMove(p.x, p.y);
}

void Input::queueMouseButton(const SDL_Event& event, Type type) {
    // Only the left button drives the pointer. As with motion, presses made up from touches are
    // left to the finger events.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    const float scale = mousePixelsPerUnit(event.button.windowID, queuedWidth_);
    glm::vec2 p = flipped(static_cast<float>(event.button.x) * scale, static_cast<float>(event.button.y) * scale);
    if (type == Type::PointerDown) {
        pointerDown(p.x, p.y);
    } else {
        pointerUp(p.x, p.y);
    }
}

void Input::queueFinger(const SDL_Event& event, Type type) {
    // Touches made up from the mouse: the mouse is read as itself.
    if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
    // Finger positions come normalised to the window, 0 .. 1 from the top-left corner.
    float x = event.tfinger.x * static_cast<float>(std::max(queuedWidth_ - 1, 0));
    // The last pixel is size - 1, so at a height of 720 a y of 1.0 gives 719 from the top, which
    // flips to 0. The max keeps a size of zero from giving a negative factor.
    float y = event.tfinger.y * static_cast<float>(std::max(queuedHeight_ - 1, 0));
    glm::vec2 p = flipped(x, y);
    InputEvent e{.type = type, .x = p.x, .y = p.y, .finger = static_cast<std::int64_t>(event.tfinger.fingerId)};
    queue(std::move(e));
}

void Input::queueWindowEvent(const SDL_Event& event) {
    // This event also comes when the program itself resizes the window, not just the user.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        setScreenSize(event.window.data1, event.window.data2);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        loseFocus();
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED) {
        gainFocus();
    }
}

void Input::queueKey(const SDL_Event& event, Type type) {
    if (event.key.repeat != 0) return; // held is held; repeats are not new presses
    std::string name = keyName(event.key.keysym.sym);
    if (name.empty()) return;
    if (type == Type::KeyDown) {
        keyDown(std::move(name));
    } else {
        keyUp(std::move(name));
    }
}

// Turns y from counting down to counting up: at a height of 720, the top row 0 becomes 719 and the
// bottom row 719 becomes 0. It uses the queued size, not the applied one, since it runs while
// queueing.
glm::vec2 Input::flipped(float topLeftX, float topLeftY) const {
    return {topLeftX, static_cast<float>(queuedHeight_ - 1) - topLeftY};
}

void Input::pointerDown(float x, float y) {
    // Kept at queueing time, so that pointerUp() without a position releases where the last queued
    // event left the pointer, even if update() has not applied that event yet.
    queuedPointer_ = {x, y};
    queue({.type = Type::PointerDown, .x = x, .y = y});
}

void Input::pointerMove(float x, float y) {
    queuedPointer_ = {x, y};
    queue({.type = Type::PointerMove, .x = x, .y = y});
}

void Input::pointerUp(float x, float y) {
    queuedPointer_ = {x, y};
    queue({.type = Type::PointerUp, .x = x, .y = y});
}

void Input::pointerUp() { pointerUp(queuedPointer_.x, queuedPointer_.y); }

void Input::touchDown(std::int64_t finger, float x, float y) {
    queue({.type = Type::TouchDown, .x = x, .y = y, .finger = finger});
}

void Input::touchMove(std::int64_t finger, float x, float y) {
    queue({.type = Type::TouchMove, .x = x, .y = y, .finger = finger});
}

void Input::touchUp(std::int64_t finger) { queue({.type = Type::TouchUp, .finger = finger}); }

void Input::touchCancel(std::int64_t finger) { queue({.type = Type::TouchCancel, .finger = finger}); }

void Input::keyDown(std::string name) { queue({.type = Type::KeyDown, .key = std::move(name)}); }

void Input::keyUp(std::string name) { queue({.type = Type::KeyUp, .key = std::move(name)}); }

// The step count travels in the event's y, where apply() and feed() read it.
void Input::wheel(float steps) { queue({.type = Type::Wheel, .y = steps}); }

void Input::setScreenSize(int width, int height) {
    // The queued size changes at once, so positions converted after this call use the new size,
    // while screenWidth_ and screenHeight_ change only when the event's turn comes. Events queued
    // earlier keep the positions worked out from the old size.
    queuedWidth_ = width;
    queuedHeight_ = height;
    queue({.type = Type::ScreenSize, .width = width, .height = height});
}

void Input::loseFocus() { queue({.type = Type::FocusLost}); }
void Input::gainFocus() { queue({.type = Type::FocusGained}); }
void Input::gamepadAdded() { queue({.type = Type::GamepadAdded}); }
void Input::gamepadRemoved() { queue({.type = Type::GamepadRemoved}); }

// Through the calls that queue each kind, so what they keep of the queue stays right.
void Input::feed(const InputEvent& e) {
    switch (e.type) {
    case Type::PointerDown: pointerDown(e.x, e.y); break;
    case Type::PointerMove: pointerMove(e.x, e.y); break;
    case Type::PointerUp: pointerUp(e.x, e.y); break;
    case Type::TouchDown: touchDown(e.finger, e.x, e.y); break;
    case Type::TouchMove: touchMove(e.finger, e.x, e.y); break;
    // A lift's position, if the event has one, is dropped here without changing the outcome:
    // applyTouch() ends a touch where its last move left it.
    case Type::TouchUp: touchUp(e.finger); break;
    case Type::TouchCancel: touchCancel(e.finger); break;
    case Type::KeyDown: keyDown(e.key); break;
    case Type::KeyUp: keyUp(e.key); break;
    case Type::ScreenSize: setScreenSize(e.width, e.height); break;
    case Type::FocusLost: loseFocus(); break;
    case Type::FocusGained: gainFocus(); break;
    case Type::GamepadAdded: gamepadAdded(); break;
    case Type::GamepadRemoved: gamepadRemoved(); break;
    case Type::Wheel: wheel(e.y); break;
    }
}

// --- the frame ---

void Input::update() {
    // Has to come first: mustWait() looks only at marks that this clears. So the front event is
    // never held back twice, and each frame with a non-empty queue applies at least one.
    beginFrame();
    // One waiting event holds back everything behind it, which keeps the order. With Space down,
    // Space up and a move queued, the first frame applies the press, the next one the release and
    // the move.
    while (!queue_.empty() && !mustWait(queue_.front())) {
        apply(queue_.front());
        queue_.pop_front();
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        // Measured over the whole frame, however many moves were applied: x going 10, 14, 20 gives
        // 10. For a finger that landed this frame it counts from the landing point.
        touches_[i].deltaPosition = touches_[i].position - touchRecords_[i].frameStart;
    }
}

void Input::beginFrame() {
    // Finished touches stay listed for the frame in which they ended and go here. Walking
    // backwards keeps the indexes still to be visited valid, and both lists must lose the same
    // index.
    for (size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Cancelled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchRecords_.erase(touchRecords_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].phase = TouchPhase::Stationary;
        touchRecords_[i].frameStart = touches_[i].position;
    }
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    keysWentDown_.clear();
    keysWentUp_.clear();
    pointerChanged_ = false;
    focusChanged_ = false;
    gamepadWentAway_ = false;
    wheelSteps_ = 0;
    fingersChanged_.clear();
    keysChanged_.clear();
}

// Tells whether applying the event now would put a second change of the same pointer, finger or
// key into one frame, where the game could miss the first.
bool Input::mustWait(const InputEvent& event) const {
    switch (event.type) {
    case Type::PointerDown:
    case Type::PointerUp:
    case Type::TouchDown:
    case Type::TouchUp:
    case Type::TouchCancel:
        // When one finger lifts the pointer and another lands, the landing would press it again,
        // so it waits. A second finger landing while the first holds the pointer leaves it alone,
        // so both can begin in the same frame.
        if (pointerChanged_ && changesPointer(event)) return true;
        if (event.type == Type::PointerDown || event.type == Type::PointerUp) {
            // Mouse events carry no finger of their own; they touch the finger list only when the
            // mouse also plays as a touch, under kMouseFinger.
            return mouseAsTouch_ && fingersChanged_.contains(kMouseFinger);
        }
        return fingersChanged_.contains(event.finger);
    case Type::KeyDown:
    case Type::KeyUp: return keysChanged_.contains(event.key);
    // Losing focus ends everything held, so it waits for a frame without other changes; otherwise
    // a press could begin and end in one frame.
    case Type::FocusLost: return focusChanged_ || pointerChanged_ || !fingersChanged_.empty() || !keysChanged_.empty();
    case Type::FocusGained: return focusChanged_;
    // After the releases queued before it, so they are seen first or with it.
    case Type::GamepadRemoved: return gamepadWentAway_;
    // Moves, wheel steps, sizes and added gamepads may share a frame: a later position or size
    // replaces the earlier one, and wheel steps add up.
    default: return false;
    }
}

// Must match the conditions under which applyPointer() and applyTouch() press or release the
// pointer. If one side changes alone, two pointer changes can fall into one frame.
bool Input::changesPointer(const InputEvent& event) const {
    switch (event.type) {
    case Type::PointerDown: return pointerOwner_ == Owner::None;
    case Type::PointerUp: return pointerOwner_ == Owner::Mouse;
    case Type::TouchDown: return pointerOwner_ == Owner::None;
    case Type::TouchUp:
    case Type::TouchCancel: return pointerOwner_ == Owner::Finger && pointerFinger_ == event.finger;
    default: return false;
    }
}

void Input::apply(const InputEvent& event) {
    switch (event.type) {
    case Type::PointerDown:
    case Type::PointerMove:
    case Type::PointerUp: applyPointer(event); break;
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel: applyTouch(event); break;
    case Type::KeyDown:
    case Type::KeyUp: applyKey(event); break;
    case Type::ScreenSize:
        screenWidth_ = event.width;
        screenHeight_ = event.height;
        break;
    case Type::FocusLost:
        // Runs even when focus is already gone, so that input which began since then is let go
        // too; focusChanged_ marks only a real change.
        applyFocusLost();
        if (focused_) focusChanged_ = true;
        focused_ = false;
        break;
    case Type::FocusGained:
        if (!focused_) focusChanged_ = true;
        focused_ = true;
        break;
    case Type::GamepadAdded: ++gamepadCount_; break;
    case Type::GamepadRemoved:
        // A removal without a matching addition leaves the count at 0, but is still reported.
        gamepadCount_ = std::max(gamepadCount_ - 1, 0);
        gamepadWentAway_ = true;
        break;
    case Type::Wheel: wheelSteps_ += event.y; break;
    }
}

void Input::applyPointer(const InputEvent& event) {
    const glm::vec2 p{event.x, event.y};
    switch (event.type) {
    case Type::PointerDown:
        if (pointerOwner_ == Owner::None) pressPointer(Owner::Mouse, 0, p);
        break;
    case Type::PointerMove:
        // A finger that holds the pointer moves it; the mouse's hovering doesn't.
        if (pointerOwner_ != Owner::Finger) pointerPosition_ = p;
        break;
    case Type::PointerUp:
        if (pointerOwner_ == Owner::Mouse) releasePointer(p);
        break;
    default: break;
    }
    // The pointer is handled first, so on a press the made-up touch finds it already owned by the
    // mouse and does not press it again. If a real finger holds the pointer, the mouse press
    // becomes just another touch.
    if (mouseAsTouch_) {
        InputEvent touch = event;
        touch.finger = kMouseFinger;
        touch.type = event.type == Type::PointerDown ? Type::TouchDown
                     : event.type == Type::PointerUp ? Type::TouchUp
                                                     : Type::TouchMove;
        applyTouch(touch);
    }
}

void Input::applyTouch(const InputEvent& event) {
    const glm::vec2 p{event.x, event.y};
    // A finger that ended this frame is still found here. Its next landing does not get lost,
    // because mustWait() holds it until beginFrame() has removed the old touch.
    const int index = findTouch(event.finger);
    if (event.type == Type::TouchDown) {
        if (index >= 0) return; // a second down for a finger already down
        touches_.push_back({.id = lowestFreeTouchId(), .phase = TouchPhase::Began, .position = p});
        touchRecords_.push_back({.finger = event.finger, .frameStart = p});
        fingersChanged_.insert(event.finger);
        if (pointerOwner_ == Owner::None) pressPointer(Owner::Finger, event.finger, p);
        return;
    }
    if (index < 0) return;
    Touch& touch = touches_[static_cast<size_t>(index)];
    // A move can follow a focus loss in the same frame; it must not shift a touch already
    // cancelled.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) return;
    const bool holdsPointer = pointerOwner_ == Owner::Finger && pointerFinger_ == event.finger;
    switch (event.type) {
    case Type::TouchMove:
        // Began stays for its whole frame even if the finger moves; the movement still shows in
        // the position and delta. A move to the same spot leaves the touch Stationary.
        if (p != touch.position && touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
        touch.position = p;
        if (holdsPointer) pointerPosition_ = p;
        break;
    case Type::TouchUp:
    case Type::TouchCancel:
        touch.phase = event.type == Type::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
        fingersChanged_.insert(event.finger);
        // Uses the touch's last position, since touchUp() and touchCancel() queue none.
        if (holdsPointer) releasePointer(touch.position);
        break;
    default: break;
    }
}

void Input::applyKey(const InputEvent& event) {
    if (event.type == Type::KeyDown) {
        // Changes that change nothing leave no mark: a second down for a held key, or the late
        // release of a key that a focus loss already let go.
        if (!keysHeld_.insert(event.key).second) return;
        keysWentDown_.insert(event.key);
    } else {
        if (keysHeld_.erase(event.key) == 0) return;
        keysWentUp_.insert(event.key);
    }
    keysChanged_.insert(event.key);
}

void Input::applyFocusLost() {
    for (const std::string& key : keysHeld_) {
        keysWentUp_.insert(key);
        keysChanged_.insert(key);
    }
    keysHeld_.clear();
    for (size_t i = 0; i < touches_.size(); ++i) {
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Cancelled) continue;
        touches_[i].phase = TouchPhase::Cancelled;
        fingersChanged_.insert(touchRecords_[i].finger);
    }
    // The loop above cancels touches without releasing the pointer, so this single release serves
    // both a mouse and a finger.
    if (pointerHeld()) releasePointer(pointerPosition_);
}

void Input::pressPointer(Owner owner, std::int64_t finger, glm::vec2 position) {
    pointerOwner_ = owner;
    // Compared only while a finger owns the pointer, so the 0 passed for the mouse cannot be
    // mistaken for a finger.
    pointerFinger_ = finger;
    pointerPosition_ = position;
    pointerPressPosition_ = position;
    pointerWentDown_ = true;
    pointerChanged_ = true;
}

void Input::releasePointer(glm::vec2 position) {
    pointerOwner_ = Owner::None;
    pointerPosition_ = position;
    pointerWentUp_ = true;
    pointerChanged_ = true;
}

int Input::findTouch(std::int64_t finger) const {
    for (size_t i = 0; i < touchRecords_.size(); ++i) {
        if (touchRecords_[i].finger == finger) return static_cast<int>(i);
    }
    return -1;
}

// Reuses gaps: with 0 and 2 taken it gives 1. A touch that ended this frame still takes up its id,
// so with 0 down and 1 just lifted, a finger landing in the same frame gets 2.
int Input::lowestFreeTouchId() const {
    int id = 0;
    while (std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.id == id; })) ++id;
    return id;
}

} // namespace engine
