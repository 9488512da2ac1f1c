// The run's screens as a player's finger meets them: the pause button stays within reach over the
// revive offer (and freezes its countdown) and gives way to the game-over screen.
#include "tests/game/run/RunTestWorld.h"

#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"

namespace game {
namespace {

using testing::RunTestWorld;

struct Finger {
    explicit Finger(RunTestWorld& world) : t(world), ui(*world.world.system<engine::UiSystem>()) {}

    glm::vec2 centreOf(const std::string& name) {
        ui.layout();
        const engine::PixelRect rect = t.find(name)->getComponent<engine::UiRect>()->screenRect();
        return (rect.min + rect.max) / 2.0f;
    }
    // The object of the control a press at the centre of `name` reaches, or null.
    engine::SceneObject* reached(const std::string& name) {
        engine::UiControl* control = ui.controlAt(centreOf(name));
        return control ? &control->object() : nullptr;
    }
    void press(const std::string& name) {
        const glm::vec2 p = centreOf(name);
        ui.pointerDown(p);
        ui.pointerUp(p);
    }

    RunTestWorld& t;
    engine::UiSystem& ui;
};

TEST(RunScreens, ThePauseButtonIsReachableDuringTheReviveOfferAndFreezesItsCountdown) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 1);
    t.startRun();
    Controller::iDie = true;
    t.seconds(1);
    ASSERT_TRUE(t.shown("SaveLifePanel"));
    ASSERT_FALSE(t.shown("MainMenuPanel"));
    Finger finger(t);
    EXPECT_EQ(finger.reached("isPause"), t.find("isPause"));
    finger.press("isPause");
    EXPECT_TRUE(GameControll::pause);
    t.seconds(3);
    EXPECT_TRUE(t.shown("SaveLifePanel")) << "frozen";
    finger.press("isContinue");
    EXPECT_FALSE(GameControll::pause);
    t.seconds(1.1f);
    EXPECT_TRUE(t.shown("GameOverPanel"));
    EXPECT_NE(finger.reached("isPause"), t.find("isPause")) << "covered by the game-over screen";
    EXPECT_FALSE(t.shown("isPause")) << "and not drawn under it";
}

// The offer says what it costs from and takes a press anywhere on it, not only on its ring.
TEST(RunScreens, APressAnywhereOnTheReviveOfferRevives) {
    RunTestWorld t;
    ProtectedPrefs::SetInt("Potatos", 2);
    t.startRun();
    t.clearTrack();
    Controller::iDie = true;
    t.frames(2);
    ASSERT_TRUE(t.shown("SaveLifePanel"));
    EXPECT_EQ(t.text("ReviveLives"), "You have 2 lives");
    EXPECT_EQ(t.text("ReviveTap"), "Tap to revive");
    Finger finger(t);
    EXPECT_EQ(finger.reached("ReviveTap"), t.find("SaveLifePanel"));
    finger.press("ReviveTap");
    EXPECT_FALSE(t.shown("SaveLifePanel"));
    EXPECT_FALSE(Controller::iDie);
    EXPECT_EQ(ProtectedPrefs::GetInt("Potatos"), 1);
    t.seconds(4.5f); // past the shield
    Controller::iDie = true;
    t.frames(2);
    EXPECT_EQ(t.text("ReviveLives"), "You have 1 life") << "told again at the next offer";
}

} // namespace
} // namespace game
