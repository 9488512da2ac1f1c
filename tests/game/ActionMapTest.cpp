// Every input to what it means, and the player's settings kept across a restart.
#include "game/ActionMap.h"
#include "game/PlayerSettings.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/MemoryPreferences.h"

#include "tests/engine/render/OffscreenView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using A = Action;

// Each row goes through the static actionsOf with a default KeyMap, so no world or frame is
// needed. Vectors compare in order, so Escape must give Back before Pause. An empty list means the
// input has no action.
TEST(ActionMap, EveryInputToItsActions) {
    struct Case {
        const char* input;
        std::vector<Action> actions;
    };
    const Case cases[] = {
        {"Left", {A::Left}},
        {"Right", {A::Right}},
        {"Up", {A::Up}},
        {"Down", {A::Down}},
        {"A", {A::Left}},
        {"D", {A::Right}},
        {"W", {A::Up}},
        {"S", {A::Down}},
        {"PadLeft", {A::Left}},
        {"PadRight", {A::Right}},
        {"PadUp", {A::Up}},
        {"PadDown", {A::Down}},
        {"PadStickLeft", {A::Left}},
        {"PadStickRight", {A::Right}},
        {"PadStickUp", {A::Up}},
        {"PadStickDown", {A::Down}},
        {"Return", {A::Confirm}},
        {"Space", {A::Confirm}},
        {"PadA", {A::Confirm}},
        {"Escape", {A::Back, A::Pause}},
        {"PadB", {A::Back}},
        {"PadStart", {A::Pause}},
        {"Tab", {A::FocusNext}},
        {"Q", {}},
        {"J", {}},
        {"PadX", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ActionMap::actionsOf(c.input, KeyMap{}), c.actions) << c.input;

    // Another key map moves the letters; the arrows and the controller stay.
    const KeyMap ijkl{"J", "L", "I", "K"};
    // J gave nothing under the default map and now gives Left, while A loses its action: a
    // remapped letter replaces the old one and is not added beside it.
    EXPECT_EQ(ActionMap::actionsOf("J", ijkl), std::vector<Action>{A::Left});
    EXPECT_EQ(ActionMap::actionsOf("I", ijkl), std::vector<Action>{A::Up});
    EXPECT_TRUE(ActionMap::actionsOf("A", ijkl).empty());
    EXPECT_EQ(ActionMap::actionsOf("Left", ijkl), std::vector<Action>{A::Left});
    EXPECT_EQ(ActionMap::actionsOf("PadUp", ijkl), std::vector<Action>{A::Up});
}

// Here the actions are read from a running world: events go into Input, runFrame makes them
// visible, and only then is ActionMap asked.
TEST(ActionMap, ReadsTheFramesKeysAndNamesTheDirection) {
    engine::World world;
    auto& input = world.addSystem<engine::Input>();
    auto& actions = world.addSystem<ActionMap>();
    actions.setKeyMap({"J", "L", "I", "K"});

    // L means Right only through the key map set above. Escape, which that map does not touch,
    // goes down in the same frame and must not hide the direction.
    input.keyDown("L");
    input.keyDown("Escape");
    world.runFrame();
    EXPECT_TRUE(actions.wentDown(A::Right));
    EXPECT_EQ(actions.directionWentDown(), SwipeDirection::Right);
    EXPECT_TRUE(actions.wentDown(A::Back) && actions.wentDown(A::Pause));
    // No event comes before this frame, so what went down in the last one is over, while the key
    // still counts as held.
    world.runFrame();
    EXPECT_FALSE(actions.wentDown(A::Right));
    EXPECT_TRUE(actions.held(A::Right)); // held, not begun again
    EXPECT_EQ(actions.directionWentDown(), SwipeDirection::Null);
    // One key is released and another input pressed before the same frame: Right must end while
    // the stick's Down is reported, as Duck.
    input.keyUp("L");
    input.keyDown("PadStickDown");
    world.runFrame();
    EXPECT_FALSE(actions.held(A::Right));
    EXPECT_EQ(actions.directionWentDown(), SwipeDirection::Duck);
}

TEST(PlayerSettings, RoundTripThroughThePlainStore) {
    engine::MemoryPreferences store;
    EXPECT_EQ(PlayerSettings::load(store), PlayerSettings{}); // nothing stored: the defaults

    PlayerSettings changed;
    changed.musicVolume = 0.3f;
    // Zero is a valid volume at the bottom of the range and must come back as zero, not be taken
    // for a missing entry.
    changed.effectsVolume = 0;
    changed.fullscreen = true;
    changed.vsync = true;
    changed.reducedMotion = true;
    changed.quality = Quality::Low;
    changed.keys = {"J", "L", "I", "K"};
    changed.save(store);
    EXPECT_EQ(PlayerSettings::load(store), changed);
    // Plain entries beside the protected ones, readable by the player's tools.
    EXPECT_EQ(store.getString("settings.keyLeft"), "J");
    EXPECT_FLOAT_EQ(store.getFloat("settings.musicVolume"), 0.3f);
}

// Every row stores one bad entry in a fresh store and compares the whole settings, so the entry
// must neither be used nor disturb the other fields.
TEST(PlayerSettings, UnusableEntriesReadAsTheirDefaults) {
    struct Case {
        const char* name;
        engine::PreferenceValue value;
    };
    // Bad values are replaced, not clamped: -0.1 clamped would give 0, but the music default is 1.
    // An entry of the wrong type counts as bad too. Left as D clashes although only keyLeft is
    // stored, because Right keeps its default D.
    const Case cases[] = {
        {"settings.musicVolume", 1.5f},
        {"settings.musicVolume", -0.1f},
        {"settings.effectsVolume", 2.0f},
        {"settings.effectsVolume", std::string("loud")},
        {"settings.fullscreen", 2},
        {"settings.vsync", -1},
        {"settings.reducedMotion", std::string("yes")},
        {"settings.quality", 4},
        {"settings.quality", -1},
        {"settings.quality", std::string("high")},
        {"settings.keyLeft", std::string("Nope")},
        {"settings.keyLeft", std::string("D")},     // the same key twice
        {"settings.keyUp", std::string("Up")},      // the arrows already steer
        {"settings.keyDown", std::string("Space")}, // the menus confirm with it
        {"settings.keyRight", std::string("PadA")},
    };
    for (const Case& c : cases) {
        engine::MemoryPreferences store;
        store.set(c.name, c.value);
        EXPECT_EQ(PlayerSettings::load(store), PlayerSettings{}) << c.name;
    }
    // NaN is neither below nor above any bound, so a check that only refuses values outside the
    // range would let it through.
    float nan = std::numeric_limits<float>::quiet_NaN();
    engine::MemoryPreferences store;
    store.setFloat("settings.musicVolume", nan);
    EXPECT_EQ(PlayerSettings::load(store).musicVolume, 1.0f);
}

TEST(PlayerSettings, TheQualityReachesTheRendererAndTheAutomaticOneKeepsItsChoice) {
    // One world serves all the cases, so each quality must undo the one before: Auto after Low
    // returns the scale from 0.5 to 1, and High after Auto stops the choosing.
    engine::testing::OffscreenView view(32, 32);
    engine::World& world = *view.world;
    struct Case {
        Quality quality;
        float scale;
        bool choosing;
    } cases[] = {{Quality::Medium, 0.75f, false},
                 {Quality::Low, 0.5f, false},
                 {Quality::Auto, 1.0f, true},
                 {Quality::High, 1.0f, false}};
    for (const Case& c : cases) {
        PlayerSettings::applyQuality(c.quality, world);
        EXPECT_FLOAT_EQ(view.renderer->renderScale(), c.scale) << PlayerSettings::nameOf(c.quality);
        EXPECT_EQ(view.renderer->choosingRenderScale(), c.choosing) << PlayerSettings::nameOf(c.quality);
        // The names must convert back to the same quality; an unknown name gives no value instead
        // of a default.
        EXPECT_EQ(PlayerSettings::qualityNamed(PlayerSettings::nameOf(c.quality)), c.quality);
    }
    EXPECT_EQ(PlayerSettings::qualityNamed("ultra"), std::nullopt);
}

} // namespace
} // namespace game
