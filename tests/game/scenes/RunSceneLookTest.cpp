// What a player sees of the run scene, drawn offscreen: the runner in the lower middle with the
// track ahead under the sky and the HUD on top; the game-over screen over the middle at the end.
#include "engine/render/Renderer.h"
#include "game/runner/Controller.h"
#include "game/scenes/GeneratedTrack.h"
#include "game/track/Generation.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace game {
namespace {

using testing::RunView;

bool sky(glm::ivec3 p) { return p.b > 180 && p.b > p.r + 40; }
bool shirt(glm::ivec3 p) { return p.b > 150 && p.r < 100 && p.g > 80 && p.g < 180; }
bool gameOverPanel(glm::ivec3 p) { return p.r < 60 && p.g < 60 && p.b < 80; }
bool gold(glm::ivec3 p) { return p.r > 220 && p.g > 170 && p.b < 90; }
bool white(glm::ivec3 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool starSlot(glm::ivec3 p) { return p.r > 60 && p.r < 100 && p.b > 90 && p.b < 135 && p.b > p.r + 15; }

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

// The runner's shadow is a soft round patch: across its middle row the street darkens gradually
// into it, over several pixels on each side, not at a hard edge; its corners are street.
TEST(RunSceneLook, TheRunnersShadowIsSoftAndRound) {
    RunView view;
    view.frames(1);
    for (auto* o : view.world->findAllWithTag("Obstracles")) view.world->destroy(*o);
    Controller::zombieFollow = false; // nothing between the camera and the shadow
    view.frames(40);
    view.world->findWithTag("Player")->findChild("Model")->setActive(false); // nor the runner's feet
    view.frames(1);
    view.keep("shadow.png");
    const std::vector<std::uint8_t> rgba = view.window.readPixels();
    auto grey = [&](int x, int y) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * testing::kWidth + x) * 4];
        const bool neutral = std::abs(p[0] - p[1]) < 10 && std::abs(p[1] - p[2]) < 14;
        return neutral ? (p[0] + p[1] + p[2]) / 3 : 999;
    };
    // The darkest neutral pixel under the runner: the shadow's middle.
    int cx = 0, cy = 0, darkest = 999;
    for (int y = testing::kHeight * 6 / 10; y < testing::kHeight * 8 / 10; ++y) {
        for (int x = testing::kWidth * 3 / 10; x < testing::kWidth * 7 / 10; ++x) {
            if (grey(x, y) < darkest) darkest = grey(x, y), cx = x, cy = y;
        }
    }
    const int street = grey(cx + testing::kWidth / 6, cy);
    ASSERT_LT(darkest, street * 0.8f) << "a shadow at " << cx << ", " << cy;
    for (int side : {-1, 1}) {
        int between = 0; // neither the shadow's core nor the street
        for (int x = cx; x >= 0 && x < testing::kWidth && std::abs(x - cx) < testing::kWidth / 6; x += side) {
            const int g = grey(x, cy);
            between += g > darkest + 0.2f * (street - darkest) && g < darkest + 0.8f * (street - darkest);
        }
        EXPECT_GE(between, 6) << "a soft edge on side " << side;
    }
    // Where the corners of a rectangle around it would be (seen from behind and above, it is
    // flattened): street.
    int across = 0, down = 0;
    while (cx + across < testing::kWidth && grey(cx + across, cy) < street - 3) ++across;
    while (cy + down < testing::kHeight && grey(cx, cy + down) < street - 3) ++down;
    ASSERT_GT(down, 3);
    for (int dx : {-across, across}) {
        for (int dy : {-down, down}) {
            EXPECT_GT(grey(cx + dx * 9 / 10, cy + dy * 9 / 10), street - 6) << "corner " << dx << ", " << dy;
        }
    }
}

// A passed segment goes once the runner reaches its far end, while the camera behind the runner still
// looks at that ground: the street must not end under the camera there.
TEST(RunSceneLook, TheStreetStillReachesUnderTheCameraJustAfterASegmentBehindIsGone) {
    RunView view(buildGeneratedTrack);
    view.frames(1);
    Controller::zombieFollow = false; // nothing else at the bottom of the picture
    auto* track = view.world->findComponent<Generation>();
    engine::Renderer* renderer = view.game.renderer();
    renderer->setDrawing(false);
    // Well past the start, whose ground reaches further back; nothing in the runner's way.
    int replaced = 0;
    for (int frame = 0; frame < 3000 && replaced < 6; ++frame) {
        for (auto* o : view.world->findAllWithTag("Obstracles")) view.world->destroy(*o);
        for (auto* o : view.world->findAllWithTag("Lava")) view.world->destroy(*o);
        const engine::Transform* oldest = track->obstracles.front();
        view.frames(1);
        if (track->obstracles.front() != oldest) ++replaced;
    }
    ASSERT_EQ(replaced, 6);
    ASSERT_FALSE(Controller::iDie);
    view.frames(2);
    renderer->setDrawing(true);
    view.frames(1);
    view.keep("segment_gone.png");
    EXPECT_LT(view.share(0, 0.8f, 1, 1, sky), 0.02f) << "sky under the street behind the runner";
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

// Each of the three places shows a star: gold where earned, an empty slot where not, so a run
// without stars leaves no empty band under the title.
TEST(RunSceneLook, GameOverShowsEveryStarPlaceEarnedOrNot) {
    struct Case {
        float distance;
        int stars;
        const char* picture;
    } cases[] = {
        {5, 0, "game_over_no_star.png"}, {20, 1, "game_over_one_star.png"}, {160, 3, "game_over_three_stars.png"}};
    for (const Case& c : cases) {
        RunView view;
        view.frames(2);
        Controller::Distance = c.distance;
        Controller::iDie = true;
        view.frames(2);
        view.keep(c.picture);
        for (int i = 0; i < 3; ++i) {
            // The places from left to right; the middle one stands a little higher.
            const float x0 = 0.26f + 0.176f * static_cast<float>(i), y0 = i == 1 ? 0.28f : 0.295f;
            const bool earned = i < c.stars;
            EXPECT_GT(view.share(x0, y0, x0 + 0.12f, y0 + 0.065f, earned ? gold : starSlot), 0.15f)
                << c.distance << ": place " << i << (earned ? " gold" : " empty");
        }
    }
}

TEST(RunSceneLook, CullingChangesNoPixelRunningOrAtGameOver) {
    RunView view;
    for (const bool dead : {false, true}) {
        view.frames(90);
        if (dead) {
            Controller::iDie = true;
            view.frames(30);
        }
        // The same world drawn twice, with and without culling (the scene itself, not the still the
        // game-over screen shows of it).
        engine::Renderer& renderer = *view.game.renderer();
        renderer.setStills(false);
        renderer.setCulling(false);
        renderer.onRender(*view.world);
        const std::vector<std::uint8_t> everything = view.window.readPixels();
        renderer.setCulling(true);
        renderer.onRender(*view.world);
        EXPECT_GT(renderer.lastFrameStats().culled, renderer.lastFrameStats().instances) << "dead " << dead;
        // Geometry lost in the sky-coloured fog is drawn one step of 255 off the cleared sky at most
        // (the two round differently), so leaving it out may change a channel by one.
        const std::vector<std::uint8_t> culled = view.window.readPixels();
        int changed = 0;
        for (std::size_t i = 0; i < culled.size(); ++i) changed += std::abs(culled[i] - everything[i]) > 1;
        EXPECT_EQ(changed, 0) << "dead " << dead;
    }
}

} // namespace
} // namespace game
