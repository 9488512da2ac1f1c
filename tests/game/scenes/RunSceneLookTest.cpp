// What a player sees of the run scene, drawn offscreen: the runner in the lower middle with the
// track ahead under the sky and the HUD on top; the game-over screen over the middle at the end.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/GameWorld.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/RunStateFields.h"
#include "game/runner/Controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace game {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

engine::WindowOptions offscreen() {
    engine::WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    return o;
}

// The program's world in an offscreen window.
class RunView {
public:
    RunView() : window(offscreen()), game(platform(window, store)), world(&game.world()) { world->loadScene("main"); }
    ~RunView() {
        ProtectedPrefs::unconfigure();
        restoreFirstRunState();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world->runFrame();
    }
    // Keeps the picture beside the test binary, for a person to look at.
    void keep(const std::string& name) const {
        engine::writePng(std::filesystem::current_path() / name, kWidth, kHeight, window.readPixels());
    }
    // A drag over a few frames from the middle of the screen, as a finger would.
    void swipe(float dx, float dy) {
        engine::Input& input = game.input();
        input.pointerDown(kWidth / 2.0f, kHeight / 2.0f);
        frames(1);
        input.pointerMove(kWidth / 2.0f + dx, kHeight / 2.0f + dy);
        frames(1);
        input.pointerUp(kWidth / 2.0f + dx, kHeight / 2.0f + dy);
    }
    // The bounding box, in pixels, of what passes below the horizon (the lower 60 % of the picture).
    struct Box {
        int left = kWidth, top = kHeight, right = -1, bottom = -1;
        bool found() const { return right >= left; }
        float aspect() const { return static_cast<float>(right - left + 1) / static_cast<float>(bottom - top + 1); }
    };
    template <class Test>
    Box box(Test test) const {
        const std::vector<std::uint8_t> rgba = window.readPixels();
        Box b;
        for (int y = static_cast<int>(0.4f * kHeight); y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                if (!test(glm::ivec3(p[0], p[1], p[2]))) continue;
                b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
            }
        }
        return b;
    }
    // Share of the pixels in the box (fractions of the picture, from the top-left) that pass.
    template <class Test>
    float share(float x0, float y0, float x1, float y1, Test test) const {
        const std::vector<std::uint8_t> rgba = window.readPixels();
        int hits = 0, all = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y) {
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                hits += test(glm::ivec3(p[0], p[1], p[2])) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<float>(hits) / static_cast<float>(all);
    }

    engine::Window window; // before the world: its renderer draws into the window's context
    engine::MemoryPreferences store;
    GameWorld game;
    engine::World* world;

private:
    static GamePlatform platform(engine::Window& window, engine::MemoryPreferences& store) {
        restoreFirstRunState();
        ProtectedPrefs::configure(store, "look-device",
                                  ProtectedStoreSettings::load(ProtectedStoreSettings::defaultFile()));
        GamePlatform p;
        p.window = &window;
        p.openPreferences = [&store](engine::Log& log) -> engine::Preferences& {
            log.setStderr(false);
            return store;
        };
        return p;
    }
};

bool sky(glm::ivec3 p) { return p.b > 180 && p.b > p.r + 40; }
bool shirt(glm::ivec3 p) { return p.b > 150 && p.r < 100 && p.g > 80 && p.g < 180; }
bool gameOverPanel(glm::ivec3 p) { return p.r < 60 && p.g < 60 && p.b < 80; }
bool gold(glm::ivec3 p) { return p.r > 220 && p.g > 170 && p.b < 90; }
bool white(glm::ivec3 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

TEST(RunSceneLook, RunnerInTheLowerMiddleTrackAheadSkyAboveAndTheScoreOnTop) {
    RunView view;
    view.frames(60);
    view.keep("run_scene.png");
    EXPECT_GT(view.share(0.3f, 0.5f, 0.7f, 0.85f, shirt), 0.03f) << "the runner";
    EXPECT_GT(view.share(0, 0.1f, 1, 0.25f, sky), 0.8f);
    EXPECT_LT(view.share(0.3f, 0.3f, 0.7f, 0.45f, sky), 0.2f) << "the track ahead";
    EXPECT_GT(view.share(0.6f, 0.02f, 0.98f, 0.07f, white), 0.05f) << "the distance label";
    EXPECT_FALSE(view.share(0.2f, 0.3f, 0.8f, 0.6f, gameOverPanel) > 0.8f);
}

TEST(RunSceneLook, GameOverScreenCoversTheMiddleAfterTheRunnerDies) {
    RunView view;
    view.frames(2);
    Controller::Distance = 160; // three stars
    Controller::iDie = true;
    view.frames(2);
    view.keep("game_over.png");
    EXPECT_GT(view.share(0.2f, 0.35f, 0.8f, 0.45f, gameOverPanel), 0.6f);
    EXPECT_GT(view.share(0.15f, 0.18f, 0.85f, 0.27f, white), 0.05f) << "the title";
    EXPECT_GT(view.share(0.2f, 0.27f, 0.8f, 0.37f, gold), 0.1f) << "three stars";
}

// The poses, kept for a person to look at: running, in the air, rolling and lying dead. The shirt
// shows where the body is: higher in a jump, lower in a roll, spread wide once dead.
TEST(RunSceneLook, RunnerPosesReadAtAGlance) {
    RunView view;
    view.frames(40);
    view.keep("pose_run.png");
    const auto run = view.box(shirt);
    ASSERT_TRUE(run.found());
    EXPECT_LT(run.aspect(), 1.8f) << "upright";

    view.swipe(0, 200);
    view.frames(16);
    view.keep("pose_jump.png");
    const auto jump = view.box(shirt);
    ASSERT_TRUE(jump.found());
    EXPECT_LT(jump.top, run.top - 30) << "the body rises";

    view.frames(60);
    view.swipe(0, -200);
    view.frames(12);
    view.keep("pose_roll.png");
    const auto roll = view.box(shirt);
    ASSERT_TRUE(roll.found());
    EXPECT_GT(roll.top, run.top + 20) << "tucked low";

    view.frames(60);
    Controller& runner = *view.world->findComponent<Controller>();
    runner.startRoutine(runner.Dead());
    view.frames(75);
    view.world->findByName("Canvas")->setActive(false); // the game-over screen, over the body
    view.frames(1);
    view.keep("pose_dead.png");
    const auto dead = view.box(shirt);
    ASSERT_TRUE(dead.found());
    EXPECT_GT(dead.aspect(), 2.0f) << "lying with its arms spread";
}

} // namespace
} // namespace game
