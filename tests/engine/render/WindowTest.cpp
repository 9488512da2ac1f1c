// The window's event pump: closing quits, focus reaches the Display, everything reaches Input.
#include "engine/render/Window.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace {

// Opens small windows and checks what they pass on: events, pixels and pacing. Events are pushed
// into SDL's queue, and pumpEvents carries them to the Display and Input systems of a world. That
// queue belongs to the whole process, so the event test first drains what window creation left
// there. Key state is read after input.update(), since the pump only delivers the events.
engine::WindowOptions offscreen(int w, int h) {
    engine::WindowOptions o;
    o.width = w;
    o.height = h;
    o.offscreen = true;
    return o;
}

void pushWindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // SDL stores the event id in a single byte, hence the cast. The window id stays 0, so the pump
    // has to accept window events that do not name its window.
    e.window.event = static_cast<Uint8>(id);
    SDL_PushEvent(&e);
}

TEST(Window, PumpReportsFocusAndCloseAndFeedsInput) {
    engine::Window window(offscreen(120, 90));
    EXPECT_EQ(window.drawableSize(), glm::ivec2(120, 90));
    engine::World world;
    auto& display = world.addSystem<engine::Display>();
    auto& input = world.addSystem<engine::Input>();
    window.pumpEvents(world); // whatever the driver queued at creation

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    window.pumpEvents(world);
    // Losing focus must not end the program, and the key pressed after it in the same pump still
    // counts as held.
    EXPECT_FALSE(display.focused());
    EXPECT_FALSE(window.quitRequested());
    input.update();
    EXPECT_TRUE(input.keyHeld("Escape"));

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    window.pumpEvents(world);
    EXPECT_TRUE(display.focused());
    EXPECT_TRUE(window.quitRequested());
}

TEST(Window, ReadPixelsGivesRowsFromTheTop) {
    engine::Window window(offscreen(8, 4));
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // glClear respects the scissor box, so the white reaches only this row and the three below
    // stay black.
    glScissor(0, 3, 8, 1); // the top row in GL's bottom-up counting
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    const auto rgba = window.readPixels();
    ASSERT_EQ(rgba.size(), 8u * 4u * 4u);
    EXPECT_EQ(rgba[0], 255);
    // Three rows of 8 pixels at 4 bytes are skipped, so byte 96 is the first of the bottom row.
    EXPECT_EQ(rgba[8 * 4 * 3], 0);
}

TEST(Window, PacingFollowsTheDisplayUnlessOffscreenOrUncapped) {
    engine::Display synced; // every refresh, by default
    engine::Display targeted;
    targeted.setVSyncCount(0);
    targeted.setTargetFrameRate(60);
    struct Case {
        bool offscreen;
        bool uncapped;
        const engine::Display& display;
        // The vertical sync count, then the target frame rate. {1, 0} follows the display, {0, 60}
        // holds a rate, and {0, 0} waits for neither.
        engine::FramePacing expected;
    } cases[] = {
        {false, false, synced, {1, 0}},  {false, false, targeted, {0, 60}}, {false, true, synced, {0, 0}},
        {false, true, targeted, {0, 0}}, {true, false, targeted, {0, 0}},
    };
    for (const Case& c : cases) {
        engine::WindowOptions options = offscreen(16, 16);
        options.offscreen = c.offscreen;
        options.uncapped = c.uncapped;
        engine::Window window(options);
        const engine::FramePacing pacing = window.pacingFor(c.display);
        EXPECT_EQ(pacing, c.expected) << "offscreen " << c.offscreen << ", uncapped " << c.uncapped << ": vsync "
                                      << pacing.vSyncCount << ", target " << pacing.targetFrameRate;
    }
}

} // namespace
