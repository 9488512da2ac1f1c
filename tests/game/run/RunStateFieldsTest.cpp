// The class-wide run state by name, as automation scripts set and dump it.
#include "game/run/RunStateFields.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RunStateFields, SetFromTextReadAsJsonAndRejectWrongTypes) {
    restoreFirstRunState();
    const RunStateField* speed = findRunStateField("Controller.speed");
    const RunStateField* die = findRunStateField("Controller.iDie");
    const RunStateField* coin = findRunStateField("GameControll.coin");
    ASSERT_TRUE(speed && die && coin);
    EXPECT_FALSE(findRunStateField("Controller.nothing"));

    EXPECT_TRUE(speed->set("12.5"));
    EXPECT_EQ(Controller::speed, 12.5f);
    EXPECT_EQ(speed->get(), nlohmann::json(12.5f));
    EXPECT_TRUE(die->set("true"));
    EXPECT_TRUE(Controller::iDie);
    EXPECT_EQ(die->get(), nlohmann::json(true));
    EXPECT_TRUE(coin->set("-3"));
    EXPECT_EQ(GameControll::coin, -3);

    for (const char* bad : {"fast", "12.5x", "", "nan", "inf", "-inf"}) EXPECT_FALSE(speed->set(bad)) << bad;
    EXPECT_FALSE(die->set("yes"));
    EXPECT_FALSE(coin->set("2.5"));
    EXPECT_EQ(Controller::speed, 12.5f) << "a rejected text leaves the field";
    EXPECT_EQ(GameControll::coin, -3);

    restoreFirstRunState();
    EXPECT_EQ(Controller::speed, 0);
    EXPECT_FALSE(Controller::iDie);
    EXPECT_TRUE(Controller::zombieFollow);
    EXPECT_EQ(Controller::jumpHeight, 10);
    EXPECT_EQ(GameControll::coin, 0);
}

} // namespace
} // namespace game
