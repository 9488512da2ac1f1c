// The frame's input state built from window events and from the scripted feed.
#include "engine/input/Input.h"
#include "engine/core/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// --- window events as the window would pump them (positions top-left, as SDL gives them) ---

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // Fields not set below are zero. A which of 0 stands for a real mouse, as opposed to
    // SDL_TOUCH_MOUSEID, which marks events SDL makes up from a finger.
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Positions are fractions of the window, 0 to 1 from the top left. The device tells a real touch
// screen from SDL_MOUSE_TOUCHID, which marks a finger made up from the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

// A repeat other than 0 marks the presses sent while a key is held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

// The two numbers carry the new width and height of a size change; focus events leave them at 0.
SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// 101 x 201 so that normalised finger positions land on whole pixels.
Input sizedInput() {
    // A fraction is scaled by the size less one: 0.5 gives x = 50, and y = 100 both before and
    // after flipping. The size is queued like any event, so the update is needed before the input
    // is handed out.
    Input input;
    input.setScreenSize(101, 201);
    input.update();
    return input;
}

// Gathers all that is asked about the pointer so that one comparison checks a whole frame. The
// floats are compared exactly, which the chosen whole-pixel positions allow.
struct PointerState {
    bool held, wentDown, wentUp;
    float x, y;
    bool operator==(const PointerState&) const = default;
};

PointerState pointerOf(const Input& in) {
    return {in.pointerHeld(), in.pointerWentDown(), in.pointerWentUp(), in.pointerPosition().x, in.pointerPosition().y};
}

TEST(Input, MousePointerIsFlippedAndChangesOncePerFrame) {
    Input input = sizedInput();
    input.handleEvent(mouseMotion(10, 0));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{false, false, false, 10, 200})) << "hover moves, top row is y = 200";

    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 150, SDL_BUTTON_RIGHT));
    input.update();
    EXPECT_FALSE(input.pointerHeld()) << "only the left button drives the pointer";

    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 150));
    // The press and this move are of different kinds and fit in one frame; the pointer ends where
    // the move left it, at y = 200 - 140 = 60.
    input.handleEvent(mouseMotion(30, 140));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, true, false, 30, 60}));
    // With no new events the button stays held, but the press is no longer reported as new.
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, false, false, 30, 60}));

    input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 40, 200));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{false, false, true, 40, 0}));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{false, false, false, 40, 0}));
}

TEST(Input, PressAndReleaseWithinOneFrameAreSeenInTwoFrames) {
    Input input = sizedInput();
    // The scripted calls take positions from the bottom left, so they come back unflipped.
    input.pointerDown(5, 5);
    input.pointerUp(7, 7);
    input.pointerDown(9, 9);
    input.keyDown("Escape");
    input.keyUp("Escape");
    // The five queued events need four frames. The first takes the press; the release would change
    // the pointer a second time, so it waits and holds up everything behind it. The second takes
    // the release, the third the new press together with Escape going down, and the fourth Escape
    // coming up.
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, true, false, 5, 5}));
    EXPECT_FALSE(input.keyHeld("Escape")) << "events queued after one that waits wait too";
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{false, false, true, 7, 7}));
    EXPECT_FALSE(input.keyHeld("Escape"));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, true, false, 9, 9}));
    EXPECT_TRUE(input.keyWentDown("Escape"));
    input.update();
    EXPECT_FALSE(input.keyHeld("Escape"));
    EXPECT_TRUE(input.keyWentUp("Escape"));
}

TEST(Input, TouchPhasesFollowTheFinger) {
    Input input = sizedInput();
    input.handleEvent(finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    input.update();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    // SDL's finger number 77 is not passed on: touches are numbered from 0.
    EXPECT_EQ(input.touches()[0].id, 0);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(50, 100));

    // x goes from 50 to 60. A quarter down from the top is 50 pixels, so y becomes 200 - 50 = 150,
    // a rise of 50.
    input.handleEvent(finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f));
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    EXPECT_NEAR(input.touches()[0].deltaPosition.x, 10, 1e-3);
    EXPECT_NEAR(input.touches()[0].deltaPosition.y, 50, 1e-3);

    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(0));

    // A lifted finger stays listed for one frame as Ended, so that its end can be seen, and is
    // gone in the next.
    input.handleEvent(finger(SDL_FINGERUP, 77, 0.6f, 0.25f));
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    input.update();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, TouchIdsAreTheLowestFreeAndCancelEndsATouch) {
    Input input = sizedInput();
    // Finger 500 gets number 0 and finger 600 number 1.
    input.touchDown(500, 1, 1);
    input.touchDown(600, 2, 2);
    input.update();
    input.touchCancel(500);
    input.update();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
    // Finger 700 takes the freed number 0 but is listed after finger 600, so a touch's place in
    // the list is not its id.
    input.touchDown(700, 3, 3);
    input.update();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touches()[0].id, 1);
    EXPECT_EQ(input.touches()[1].id, 0) << "the cancelled finger's number is free again";

    input.keyDown("A");
    input.update();
    // Once focus is lost, the releases may never arrive, so every touch, key and pointer press is
    // ended here.
    input.loseFocus();
    input.update();
    for (const Touch& t : input.touches()) EXPECT_EQ(t.phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.keyWentUp("A"));
    EXPECT_FALSE(input.keyHeld("A"));
    EXPECT_TRUE(input.pointerWentUp()) << "the first finger held the pointer";
}

TEST(Input, FirstFingerDrivesThePointerWithoutCountingTwice) {
    Input input = sizedInput();
    // SDL sends each finger also as a made-up mouse event (and the mouse as a made-up finger).
    input.handleEvent(finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f));
    // This copy of the finger must be dropped, as must the finger made from the mouse on the next
    // line; counted, they would give a second press or a second touch.
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.handleEvent(finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f, SDL_MOUSE_TOUCHID));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, true, false, 10, 100}));
    EXPECT_EQ(input.touchCount(), 1);

    input.handleEvent(finger(SDL_FINGERDOWN, 2, 0.9f, 0.0f));
    input.handleEvent(finger(SDL_FINGERMOTION, 2, 0.8f, 0.0f));
    // The mouse copy of the second finger points at x = 80. The pointer must ignore it and follow
    // the first finger to 0.2 * 100 = 20.
    input.handleEvent(mouseMotion(80, 0, SDL_TOUCH_MOUSEID));
    input.handleEvent(finger(SDL_FINGERMOTION, 1, 0.2f, 0.5f));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, false, false, 20, 100})) << "the second finger is only a touch";
    EXPECT_EQ(input.touchCount(), 2);

    // Finger 2 is still down, but the pointer is not handed over to it: lifting the first finger
    // releases the pointer.
    input.handleEvent(finger(SDL_FINGERUP, 1, 0.2f, 0.5f));
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 20, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{false, false, true, 20, 100}));

    // A real mouse press while a finger holds the pointer leaves the pointer to the finger.
    input.handleEvent(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    input.update();
    // Taken into account, this press and move would put the pointer at (0, 200) instead of leaving
    // it under the finger at (50, 100).
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    input.handleEvent(mouseMotion(0, 0));
    input.update();
    EXPECT_EQ(pointerOf(input), (PointerState{true, false, false, 50, 100}));
}

TEST(Input, MouseCanActAsATouchWhenAsked) {
    Input input = sizedInput();
    input.setMouseAsTouch(true);
    input.pointerDown(1, 2);
    input.update();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    input.pointerMove(3, 4);
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // No position is given, so the release happens where the pointer last was, at (3, 4), and the
    // touch ends there too.
    input.pointerUp();
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(3, 4));
    EXPECT_TRUE(input.pointerWentUp());
}

TEST(Input, KeysHeldByNameWithRepeatsIgnored) {
    Input input = sizedInput();
    input.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_LEFT));
    input.handleEvent(key(SDL_KEYDOWN, SDLK_a));
    input.update();
    for (const char* name : {"Escape", "Left", "A"}) {
        EXPECT_TRUE(input.keyHeld(name)) << name;
        EXPECT_TRUE(input.keyWentDown(name)) << name;
    }
    // The last argument marks this as a repeat: the key stays held but must not count as pressed
    // again.
    input.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));
    input.handleEvent(key(SDL_KEYUP, SDLK_LEFT));
    input.update();
    EXPECT_TRUE(input.keyHeld("Escape"));
    EXPECT_FALSE(input.keyWentDown("Escape")) << "a repeat is not a new press";
    EXPECT_FALSE(input.keyHeld("Left"));
    EXPECT_TRUE(input.keyWentUp("Left"));
    EXPECT_FALSE(input.keyHeld("Right"));

    // A fresh input is used because Escape is still held in the first one, which would hide
    // whether the back button works.
    Input phone = sizedInput();
    phone.handleEvent(key(SDL_KEYDOWN, SDLK_AC_BACK));
    phone.update();
    EXPECT_TRUE(phone.keyHeld("Escape")) << "the phone's back button is the back key";
}

TEST(Input, ScreenSizeChangesAtTheFrameAndFlipsLaterEvents) {
    Input input;
    EXPECT_EQ(input.screenWidth(), Input::kDefaultScreenWidth);
    EXPECT_EQ(input.screenHeight(), Input::kDefaultScreenHeight);
    input.handleEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 301, 401));
    // Queued after the size change, so it is flipped with the new height: the top row becomes y =
    // 401 - 1 = 400.
    input.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    EXPECT_EQ(input.screenWidth(), Input::kDefaultScreenWidth) << "not before the frame";
    input.update();
    EXPECT_EQ(input.screenWidth(), 301);
    EXPECT_EQ(input.screenHeight(), 401);
    EXPECT_EQ(input.pointerPosition(), glm::vec2(0, 400));

    // The press above was never released, so the loss of focus has to release it.
    input.handleEvent(window(SDL_WINDOWEVENT_FOCUS_LOST));
    input.update();
    EXPECT_TRUE(input.pointerWentUp());
}

// Focus and minimising are one state: lost or minimised is unfocused, gained or restored focused. A
// second change waits for the next frame, so a quick lost-and-gained is still seen.
TEST(Input, FocusFollowsTheWindowAndEachChangeIsSeenForAFrame) {
    Input input;
    EXPECT_TRUE(input.focused());
    // Each step gives the events of one frame and the focus expected after it. The steps share one
    // input, so a change that waits in one step is seen in the next, which is why two of them have
    // no events.
    struct Step {
        std::vector<SDL_WindowEventID> events;
        bool focused;
    } steps[] = {
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, false},
        {{}, false}, // the second loss, no change
        {{SDL_WINDOWEVENT_RESTORED}, true},
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
        {{}, true},
    };
    for (const Step& step : steps) {
        for (SDL_WindowEventID id : step.events) input.handleEvent(window(id));
        input.update();
        EXPECT_EQ(input.focused(), step.focused);
    }
    // The direct calls must act as the window events do.
    input.loseFocus();
    input.update();
    EXPECT_FALSE(input.focused());
    input.gainFocus();
    input.update();
    EXPECT_TRUE(input.focused());
}

// The same session fed as window events and as scripted calls, compared frame by frame.
TEST(Input, ScriptedFeedIsSeenLikeWindowEvents) {
    using Feed = std::vector<std::function<void(Input&)>>;
    // Each pair holds one frame: window events first, then the scripted calls that should match.
    // Window positions count from the top, so a press at y = 190 corresponds to a scripted one at
    // 200 - 190 = 10. The size is set in the first frame because later positions depend on it, and
    // the empty last frame checks that the ended touch is gone in both.
    const std::vector<std::pair<Feed, Feed>> frames = {
        {{[](Input& i) { i.handleEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 101, 201)); }},
         {[](Input& i) { i.setScreenSize(101, 201); }}},
        {{[](Input& i) { i.handleEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 190)); },
          [](Input& i) { i.handleEvent(key(SDL_KEYDOWN, SDLK_ESCAPE)); }},
         {[](Input& i) { i.pointerDown(10, 10); }, [](Input& i) { i.keyDown("Escape"); }}},
        {{[](Input& i) { i.handleEvent(mouseMotion(60, 100)); }}, {[](Input& i) { i.pointerMove(60, 100); }}},
        {{[](Input& i) { i.handleEvent(mouseButton(SDL_MOUSEBUTTONUP, 60, 100)); },
          [](Input& i) { i.handleEvent(finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f)); },
          [](Input& i) { i.handleEvent(key(SDL_KEYUP, SDLK_ESCAPE)); }},
         {[](Input& i) { i.pointerUp(); }, [](Input& i) { i.touchDown(4, 50, 100); },
          [](Input& i) { i.keyUp("Escape"); }}},
        {{[](Input& i) { i.handleEvent(finger(SDL_FINGERUP, 4, 0.5f, 0.5f)); }}, {[](Input& i) { i.touchUp(4); }}},
        {{}, {}},
    };
    Input fromWindow;
    Input fromScript;
    for (size_t f = 0; f < frames.size(); ++f) {
        for (auto& feed : frames[f].first) feed(fromWindow);
        for (auto& feed : frames[f].second) feed(fromScript);
        fromWindow.update();
        fromScript.update();
        // Names the frame in a failure message, since the same checks run for all of them.
        SCOPED_TRACE("frame " + std::to_string(f));
        EXPECT_EQ(pointerOf(fromWindow), pointerOf(fromScript));
        EXPECT_EQ(fromWindow.keyHeld("Escape"), fromScript.keyHeld("Escape"));
        EXPECT_EQ(fromWindow.keyWentUp("Escape"), fromScript.keyWentUp("Escape"));
        EXPECT_EQ(fromWindow.screenWidth(), fromScript.screenWidth());
        // Stops the test on a mismatch, because the loop below uses one input's count to index the
        // other's touches.
        ASSERT_EQ(fromWindow.touchCount(), fromScript.touchCount());
        for (int t = 0; t < fromWindow.touchCount(); ++t) {
            EXPECT_EQ(fromWindow.touches()[t].phase, fromScript.touches()[t].phase);
            EXPECT_EQ(fromWindow.touches()[t].position, fromScript.touches()[t].position);
        }
    }
}

// A component reading the pointer in its frame step sees this frame's input.
TEST(Input, ComponentsSeeTheFramesInputThroughTheWorld) {
    // Notes where the pointer was in each frame in which it went down. The null check covers a
    // world that has no Input system.
    struct Reader : Component {
        void onFrame() override {
            const Input* in = world().system<Input>();
            if (in && in->pointerWentDown()) downs.push_back(in->pointerPosition());
        }
        std::vector<glm::vec2> downs;
    };
    World world;
    // As a system of the world the input is updated by runFrame, so this test does not call update
    // itself, and that update must come before the components' frame steps.
    Input& input = world.addSystem<Input>();
    Reader& reader = world.createObject("reader").addComponent<Reader>();
    world.runFrame();
    input.pointerDown(3, 4);
    world.runFrame();
    // A second frame with no new events must not report the same press again, so one position is
    // expected in all.
    world.runFrame();
    EXPECT_EQ(reader.downs, (std::vector<glm::vec2>{{3, 4}}));
}

} // namespace
} // namespace engine
