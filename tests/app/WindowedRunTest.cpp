// The window flags of the program, run as a child process on SDL's offscreen driver.
#include "RunProgram.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Outcome = testing_support::ProgramOutcome;

// Puts the environment first, the other way round from runProgram(), so each test shows its video
// driver before its flags.
Outcome run(const std::string& environment, const std::string& arguments) {
    return testing_support::runProgram(arguments, environment);
}

TEST(WindowedRun, HeadlessScreenshotIsAPictureOfTheAskedSize) {
    const auto png = std::filesystem::temp_directory_path() / "lanerunner-window-test-shot.png";
    // A picture left by an earlier run would let the test pass although nothing was written this
    // time.
    std::filesystem::remove(png);
    Outcome o = run("", "--demo --headless --frames 3 --window 64x48 --screenshot " + png.string());
    ASSERT_EQ(o.status, 0) << o.output;
    auto picture = engine::Texture::loadPng(png);
    EXPECT_EQ(picture->width(), 64);
    EXPECT_EQ(picture->height(), 48);
}

TEST(WindowedRun, HeadlessWithoutScreenshotNeverTouchesTheVideoSystem) {
    // With a video driver that cannot exist, anything opening a window or a context would fail.
    Outcome o = run("SDL_VIDEODRIVER=none-such", "--headless --frames 5");
    EXPECT_EQ(o.status, 0) << o.output;
}

TEST(WindowedRun, WindowedRunStopsAfterItsFramesAndReportsAMissingDisplay) {
    Outcome ok = run("SDL_VIDEODRIVER=offscreen", "--demo --frames 3 --window 80x60");
    EXPECT_EQ(ok.status, 0) << ok.output;
    Outcome noDisplay = run("SDL_VIDEODRIVER=none-such", "--frames 3");
    // A display that can't be opened gives status 1, while flags that make no sense give 2, as the
    // next test checks.
    EXPECT_EQ(noDisplay.status, 1) << noDisplay.output;
    EXPECT_NE(noDisplay.output.find("lanerunner: cannot start the video system"), std::string::npos)
        << noDisplay.output;
}

TEST(WindowedRun, WithoutAnyDisplayTheWindowedGameSaysSoAndPointsToHeadless) {
    // No X11 or Wayland display to reach and no driver asked for: SDL would fall back to its
    // invisible offscreen driver, and the game would run on where nobody can see it.
    const std::filesystem::path runtime = std::filesystem::temp_directory_path() / "lanerunner-no-display-runtime";
    std::filesystem::create_directories(runtime);
    Outcome o =
        run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + runtime.string(), "--frames 30");
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find("lanerunner: no display found"), std::string::npos) << o.output;
    EXPECT_NE(o.output.find("--headless"), std::string::npos) << o.output;
}

TEST(WindowedRun, BadWindowFlagsAreRefused) {
    struct Case {
        const char* arguments;
        int status;
    } cases[] = {
        {"--headless --window 12x --screenshot x.png", 2},
        {"--headless --window 0x100 --screenshot x.png", 2},
        {"--headless --window 100x100x3 --screenshot x.png", 2},
        {"--frames 0", 2},
        {"--screenshot x.png", 2}, // in a window it needs --frames
    };
    // The offscreen driver works, so status 2 must come from the flags and not from a missing
    // display. The sizes fail for a missing height, a zero width and a third number. A frame count
    // of zero is refused too.
    for (const Case& c : cases) {
        Outcome o = run("SDL_VIDEODRIVER=offscreen", c.arguments);
        EXPECT_EQ(o.status, c.status) << c.arguments << "\n" << o.output;
    }
}

} // namespace
