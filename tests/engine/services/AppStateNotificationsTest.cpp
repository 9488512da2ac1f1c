// The application's state follows the Input's focus at the input step, each change reported once.
#include "engine/services/AppStateNotifications.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Changes the focus on Input, runs frames and checks what AppStateNotifications tells its
// listener. The state moves only when a frame runs, so the listener hears nothing at the focus
// call itself.
TEST(AppStateNotifications, FocusChangesBecomeBackgroundAndForegroundOnce) {
    World world;
    Input& input = world.addSystem<Input>();
    auto& states = world.addSystem<AppStateNotifications>();
    std::vector<AppState> heard;
    states.addListener([&](AppState s) { heard.push_back(s); });
    // A repeated loss, and then a second frame without any change, must still give a single
    // Background.
    input.loseFocus();
    input.loseFocus();
    world.runFrame();
    world.runFrame();
    EXPECT_EQ(states.state(), AppState::Background);
    input.gainFocus();
    world.runFrame();
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    EXPECT_STREQ(appStateName(AppState::Background), "Background");
    EXPECT_STREQ(appStateName(AppState::Foreground), "Foreground");
    // Pins the numeric values, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(AppState::Background), 0);
    EXPECT_EQ(static_cast<int>(AppState::Foreground), 1);
}

} // namespace
} // namespace engine
