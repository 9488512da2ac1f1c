// The renderer's warm-up and the game-over screen's still, on the real run scene drawn offscreen:
// the warm-up leaves no trace on the picture, the game-over picture over the still is the picture
// the scene itself gives, and the still goes with the screen.
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/runner/Controller.h"
#include "game/scenes/RendererWarmUp.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace game {
namespace {

using testing::RunView;

// The picture of the world as it stands, drawn again without a frame stepped.
std::vector<std::uint8_t> drawAgain(RunView& view) {
    view.world->system<engine::UiSystem>()->onRender(*view.world);
    view.game.renderer()->onRender(*view.world);
    return view.window.readPixels();
}

// The largest difference of a channel, and how many channels differ by more than one step.
struct Difference {
    int largest = 0;
    int overOne = 0;
};
Difference compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int step = std::abs(a[i] - b[i]);
        d.largest = std::max(d.largest, step);
        d.overOne += step > 1;
    }
    return d;
}

TEST(RunStillAndWarmUp, TheWarmUpLeavesNoTraceOnTheFirstFrameNorOnALaterOne) {
    RunView view; // the run's last build step asks for the warm-up, drawn in the first frame
    view.frames(1);
    const std::vector<std::uint8_t> first = view.window.readPixels();
    EXPECT_EQ(compare(first, drawAgain(view)).largest, 0) << "the first frame, warm-up and all";
    view.frames(30);
    const std::vector<std::uint8_t> later = drawAgain(view);
    warmUpRenderer(*view.world, SceneLooks::Run);
    EXPECT_EQ(compare(later, drawAgain(view)).largest, 0) << "a frame of play with a warm-up";
    EXPECT_FALSE(view.game.renderer()->holdsStill()) << "the warm-up's still is let go";
}

TEST(RunStillAndWarmUp, TheGameOverPictureOverTheStillIsTheSceneDimmedAsBefore) {
    RunView view;
    view.frames(30);
    Controller::Distance = 160;
    Controller::iDie = true; // no life stored: the game-over screen at once
    view.frames(1);
    engine::Renderer& renderer = *view.game.renderer();
    ASSERT_TRUE(renderer.holdsStill());
    const std::vector<std::uint8_t> overStill = view.window.readPixels();
    view.keep("game_over_still.png");
    renderer.setStills(false);
    const std::vector<std::uint8_t> overScene = drawAgain(view);
    EXPECT_FALSE(renderer.holdsStill());
    // The still is the undimmed picture dimmed by the veil, the scene is dimmed as it is drawn:
    // the two round differently, by a step at most.
    const Difference d = compare(overStill, overScene);
    EXPECT_LE(d.largest, 1);
    EXPECT_EQ(d.overOne, 0);
}

TEST(RunStillAndWarmUp, TheStillGoesWithTheGameOverScreenAndIsNeverTakenForTheReviveOffer) {
    struct Case {
        const char* leave;
        void (*act)(GameControll&);
    } cases[] = {
        {"restart", [](GameControll& run) { run.isRestart(); }},
        {"menu", [](GameControll& run) { run.isMainMenu(); }},
    };
    for (const Case& c : cases) {
        RunView view;
        view.frames(10);
        Controller::iDie = true;
        view.frames(2);
        ASSERT_TRUE(view.game.renderer()->holdsStill()) << c.leave;
        c.act(*view.world->findComponent<GameControll>());
        view.frames(3);
        EXPECT_FALSE(view.game.renderer()->holdsStill()) << c.leave;
    }
    RunView view;
    ProtectedPrefs::SetInt("Potatos", 1);
    view.frames(10);
    Controller::iDie = true;
    view.frames(30);
    ASSERT_TRUE(view.world->findByName("SaveLifePanel", true)->activeInHierarchy());
    EXPECT_FALSE(view.game.renderer()->holdsStill()) << "the revive offer";
    view.world->findComponent<GameControll>()->SaveLife();
    view.frames(30);
    EXPECT_FALSE(view.game.renderer()->holdsStill()) << "after the revive";
}

} // namespace
} // namespace game
