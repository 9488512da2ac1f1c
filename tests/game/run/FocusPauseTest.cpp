// The run pauses when the game goes to the background, as the pause button does, and stays paused
// when it comes back; a finished run is left alone.
#include "tests/game/run/RunTestWorld.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using testing::RunTestWorld;

void focus(RunTestWorld& t, bool gained) {
    gained ? t.input->gainFocus() : t.input->loseFocus();
    t.frames(1);
}

TEST(FocusPause, LosingFocusPausesTheRunWhichStaysPausedWhenFocusComesBack) {
    RunTestWorld t;
    t.startRun();
    t.frames(10);
    focus(t, false);
    EXPECT_TRUE(GameControll::pause);
    EXPECT_EQ(t.world.time().timeScale(), 0);
    EXPECT_TRUE(t.shown("PausePanel"));
    const float distance = Controller::Distance;
    focus(t, true);
    t.frames(30);
    EXPECT_TRUE(GameControll::pause) << "no resume by itself";
    EXPECT_EQ(Controller::Distance, distance);
    t.click("isContinue");
    t.frames(10);
    EXPECT_FALSE(GameControll::pause);
    EXPECT_GT(Controller::Distance, distance);
}

TEST(FocusPause, TheReviveOfferFreezesWhileAway) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 1);
    t.startRun();
    Controller::iDie = true;
    t.frames(30); // the offer runs
    focus(t, false);
    EXPECT_TRUE(GameControll::pause);
    const float timer = t.run().timerl;
    t.frames(200);
    EXPECT_EQ(t.run().timerl, timer);
    EXPECT_TRUE(t.shown("SaveLifePanel"));
}

TEST(FocusPause, AFinishedRunIsLeftAlone) {
    RunTestWorld over;
    over.startRun();
    Controller::iDie = true;
    over.frames(2);
    ASSERT_TRUE(over.shown("GameOverPanel"));
    focus(over, false);
    EXPECT_FALSE(GameControll::pause);
    EXPECT_FALSE(over.shown("PausePanel"));
}

} // namespace
} // namespace game
