// The class-wide run state by name, as automation scripts set and dump it.
#include "game/run/RunStateFields.h"
#include "game/run/GameControll.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Controller.h"
#include "game/services/AudiosManager.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each text goes through the field's own set, and the result is checked twice: in the static
// member itself and through get, which must answer with a value of the member's type.
TEST(RunStateFields, SetFromTextReadAsJsonAndRejectWrongTypes) {
    // The fields are static, so values from a test that ran earlier in the process would still be
    // there.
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

    // The whole text has to be one JSON number: "12.5x" fails for its tail, and nan and inf are no
    // JSON numbers.
    for (const char* bad : {"fast", "12.5x", "", "nan", "inf", "-inf"}) EXPECT_FALSE(speed->set(bad)) << bad;
    EXPECT_FALSE(die->set("yes"));
    // A valid number, but the field holds an integer; it is refused, not cut to 2.
    EXPECT_FALSE(coin->set("2.5"));
    EXPECT_EQ(Controller::speed, 12.5f) << "a rejected text leaves the field";
    EXPECT_EQ(GameControll::coin, -3);

    restoreFirstRunState();
    // The first-run values are not all zero: zombieFollow comes back as true and jumpHeight as 10.
    EXPECT_EQ(Controller::speed, 0);
    EXPECT_FALSE(Controller::iDie);
    EXPECT_TRUE(Controller::zombieFollow);
    EXPECT_EQ(Controller::jumpHeight, 10);
    EXPECT_EQ(GameControll::coin, 0);
}

// Every field of every owner's table comes back from any value, and the scripts see exactly the
// fields open to them.
TEST(RunStateFields, RestoreBringsBackEveryFieldOfEveryTable) {
    restoreFirstRunState();
    int restoredOnly = 0;
    for (const RunStateField& field : runStateFields()) {
        ASSERT_TRUE(field.atFirstRun()) << field.name;
        ASSERT_TRUE(field.restore) << field.name;
        // A field without get can only be restored, so the lookup by name must not find it
        // although the table lists it.
        if (!field.get) {
            ++restoredOnly;
            EXPECT_EQ(findRunStateField(field.name), nullptr) << field.name << " is not open to scripts";
            continue;
        }
        // Comparing addresses also shows that names are unique: of two fields with one name, one
        // would fail here.
        EXPECT_EQ(findRunStateField(field.name), &field);
        const nlohmann::json value = field.get();
        // A text that surely differs from the present value: a flag is flipped, a number grows by
        // 7, so 10 becomes "17". The whole number suits integer and float fields alike.
        const std::string other =
            value.is_boolean() ? (value.get<bool>() ? "false" : "true") : std::to_string(value.get<int>() + 7);
        ASSERT_TRUE(field.set(other)) << field.name;
        EXPECT_FALSE(field.atFirstRun()) << field.name;
    }
    EXPECT_GT(restoredOnly, 0);
    // The others, by hand.
    AudiosManager stray;
    // A pointer to a local object, so the restore below has to run before the test returns.
    AudiosManager::instance = &stray;
    engine::World world;
    CameraShake::_transform = &world.createObject("camera");
    CameraShake::_elapsed = CameraShake::_time = CameraShake::_power = 3;
    CameraShake::percentComplete = 0.5f;
    CameraShake::_mode = ShakeMode::XZ;
    CameraShake::originalPosition = glm::vec3(1, 2, 3);
    // Guards the test itself: a restore-only field added to a table but not changed above fails
    // here, instead of passing the restore check untouched.
    for (const RunStateField& field : runStateFields()) {
        EXPECT_FALSE(field.atFirstRun()) << field.name << " was not changed";
    }

    restoreFirstRunState();
    for (const RunStateField& field : runStateFields()) EXPECT_TRUE(field.atFirstRun()) << field.name;
    EXPECT_EQ(AudiosManager::instance, nullptr);
    EXPECT_EQ(Controller::jumpHeight, 10);
    EXPECT_TRUE(Controller::zombieFollow);
}

} // namespace
} // namespace game
