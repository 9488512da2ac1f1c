// The main menu on the real menu scene: first launch, the upgrades and lives for gold, the sound
// switch, the back key's quit panel and the loading bar of Play.
#include "game/screens/Menu.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/DeviceCalendar.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LongDate.h"
#include "engine/net/AppLifetime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/AudiosManager.h"
#include "tests/game/run/RunTestWorld.h"
#include "tests/support/TestContent.h"

#include <set>

namespace game {
namespace {

using testing::RunTestWorld;

// Gold as English groups its digits: "16,000".
std::string grouped(int gold) {
    const std::string digits = std::to_string(gold);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, this one included, are a multiple of
        // three. In 16000 that is at i = 2, with three left; the test for i > 0 keeps 100 from
        // becoming ",100".
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// The menu as a player sees it, with today's gift already paid so only the menu moves the gold.
struct MenuWorld : RunTestWorld {
    // A negative amount leaves the gold key unwritten, as on a first launch, while 0 stores a real
    // zero. The gift date is written here, before any scene is loaded, and needs the calendar of
    // the world already built by the base.
    explicit MenuWorld(int gold = -1) {
        ProtectedPrefs::SetString("LastGiftDateTime",
                                  engine::formatLongDate(world.system<engine::DeviceCalendar>()->today()));
        if (gold >= 0) ProtectedPrefs::SetInt("Coins", gold);
    }
    // Kept apart from the constructor so that a test can store levels, lives or gold before the
    // menu reads them. Calling it again makes a later visit to the menu.
    void open() {
        world.loadScene("menu");
        frames(1);
    }
    float fill(const std::string& name) const { return find(name)->getComponent<engine::Image>()->fillAmount(); }
    Menu& menu() const { return *world.findComponent<Menu>(true); }
};

TEST(Menu, FirstLaunchStoresSoundOnAndShowsEveryUpgradeEmptyAtItsFirstPrice) {
    MenuWorld t;
    t.open();
    // The stored value runs against its name: 1 is sound on, 0 is muted. The default of -1 tells a
    // missing key from a stored 0.
    EXPECT_EQ(ProtectedPrefs::GetInt("Mute", -1), 1);
    EXPECT_TRUE(t.shown("uMuteBtn"));
    EXPECT_FALSE(t.shown("muteBtn"));
    for (const char* bar : {"magnetP", "ShouseP", "KoverP", "dcP"}) EXPECT_EQ(t.fill(bar), 0) << bar;
    for (const char* price : {"tMagnit", "tShouses", "tKover", "tdoublecoin"}) EXPECT_EQ(t.text(price), "1,000");
    EXPECT_TRUE(t.shown("playButton"));
    EXPECT_FALSE(t.shown("backgroundBar"));
    EXPECT_FALSE(t.shown("storeWindow"));
    EXPECT_EQ(t.text("gold"), "0");
}

TEST(Menu, AnUpgradePressBuysTheNextLevelAtItsExactPriceAndOneLevelAtMost) {
    struct Case {
        int gold;
        int level; // stored before; -1: the key is missing
        int levelAfter;
        int goldAfter;
        const char* label;
        float fill;
        int goldAfterSecondPress;
    };
    // The cases together fix the prices: level 1 costs 1,000, level 2 costs 3,000, level 4 costs
    // 7,000 and level 5 costs 9,000. The label shows the price of the next level, and the bar is
    // level / 5, so level 3 fills 0.6.
    const Case cases[] = {
        {1000, -1, 1, 0, "3,000", 0.2f, 0},         // exactly the price; a second press has nothing to pay with
        {999, -1, -1, 999, "1,000", 0, 999},        // one short: nothing, no key written
        {20000, 0, 1, 19000, "3,000", 0.2f, 16000}, // plenty: one level a press
        {6999, 3, 3, 6999, "7,000", 0.6f, 6999},    // one short of level 4
        {9000, 4, 5, 0, "Full!", 1, 0},             // the last level
        {100000, 5, 5, 100000, "Full!", 1, 100000}, // full: presses cost nothing
    };
    struct Row {
        const char* operation;
        const char* key;
        const char* bar;
        const char* price;
    };
    const Row rows[] = {{"MagnetUp", "m_LvL", "magnetP", "tMagnit"},
                        {"ShousUp", "b_LvL", "ShouseP", "tShouses"},
                        {"KoverUp", "k_LvL", "KoverP", "tKover"},
                        {"DoubleUp", "d_LvL", "dcP", "tdoublecoin"}};
    for (const Row& row : rows) {
        for (const Case& c : cases) {
            // Each upgrade meets each case in a world of its own, 4 x 6 = 24 in all, so gold and
            // levels do not carry over from one to the next.
            MenuWorld t(c.gold);
            // For -1 the key is left out; reading it back below with the same default shows that a
            // refused purchase did not create it.
            if (c.level >= 0) ProtectedPrefs::SetInt(row.key, c.level);
            t.open();
            t.click("Shop");
            t.click(row.operation);
            const std::string what = std::string(row.operation) + " with " + std::to_string(c.gold);
            EXPECT_EQ(ProtectedPrefs::GetInt(row.key, -1), c.levelAfter) << what;
            EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), c.goldAfter) << what;
            EXPECT_EQ(t.text(row.price), c.label) << what;
            // A full level shows on its button as a state that takes no press.
            const auto& button = *t.find(row.operation)->getComponent<engine::Button>();
            EXPECT_EQ(button.state() == engine::UiControl::State::Disabled, c.levelAfter == 5) << what;
            EXPECT_FLOAT_EQ(t.fill(row.bar), c.fill) << what;
            // A second press buys again if the gold allows: 20,000 becomes 19,000 after level 1
            // and 16,000 after level 2. Level and label were checked before it, so they describe a
            // single press.
            t.click(row.operation);
            EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), c.goldAfterSecondPress) << what << ", pressed again";
            t.frames(1);
            EXPECT_EQ(t.text("coins"), grouped(ProtectedPrefs::GetInt("Coins"))) << "the store's gold label";
        }
    }
}

TEST(Menu, AStoredLevelOutOfRangeShowsTheBarAndLabelAsTheSceneHasThem) {
    MenuWorld t(50000);
    ProtectedPrefs::SetInt("m_LvL", 0);
    // Level 9 lies above the highest level, 5. It must neither pick a price or bar fill that does
    // not exist nor let the press below take gold.
    ProtectedPrefs::SetInt("b_LvL", 9);
    t.open();
    EXPECT_EQ(t.text("tMagnit"), "1,000"); // as placed in the scene
    EXPECT_EQ(t.text("tShouses"), "1,000");
    t.click("Shop");
    t.click("ShousUp");
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 50000) << "no level beyond 5 is sold";
}

TEST(Menu, ASpareLifeCostsFifteenHundred) {
    // The cases are one gold short, the exact price, a missing key that counts as no lives, and
    // the largest int. In the last the gold is paid and the count stays at its maximum instead of
    // overflowing.
    for (const auto& [gold, lives, goldAfter, livesAfter] :
         {std::tuple{1499, 2, 1499, 2}, std::tuple{1500, 2, 0, 3}, std::tuple{1500, -1, 0, 1},
          std::tuple{1500, 2147483647, 0, 2147483647}}) {
        MenuWorld t(gold);
        if (lives >= 0) ProtectedPrefs::SetInt("Potatos", lives);
        t.open();
        t.click("Shop");
        t.click("LifesBuy");
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), goldAfter) << gold;
        EXPECT_EQ(ProtectedPrefs::GetInt("Potatos", -1), livesAfter) << gold;
        t.frames(1);
        EXPECT_EQ(t.text("coins"), grouped(goldAfter)) << "the label follows in the next frame";
    }
}

TEST(Menu, TheSoundSwitchStoresTheSettingMutesTheMusicAndSwapsItsButtons) {
    MenuWorld t;
    t.open();
    // This reference serves the first visit only. After the scene is opened again the source is
    // reached through the instance anew, so the checks look at whatever source is current then.
    engine::SoundSource& music = *AudiosManager::instance->sourcebg;
    t.click("uMuteBtn");
    EXPECT_EQ(ProtectedPrefs::GetInt("Mute", -1), 0);
    EXPECT_TRUE(music.mute);
    EXPECT_FALSE(t.shown("uMuteBtn"));
    EXPECT_TRUE(t.shown("muteBtn"));

    t.open(); // a later visit shows the stored setting
    EXPECT_TRUE(t.shown("muteBtn"));
    EXPECT_FALSE(t.shown("uMuteBtn"));
    EXPECT_TRUE(AudiosManager::instance->sourcebg->mute);
    t.click("muteBtn");
    EXPECT_EQ(ProtectedPrefs::GetInt("Mute", -1), 1);
    EXPECT_FALSE(AudiosManager::instance->sourcebg->mute);
    EXPECT_TRUE(t.shown("uMuteBtn"));
}

TEST(Menu, HoldingTheBackKeyShowsTheQuitPanelOverEverythingEveryFrame) {
    MenuWorld t;
    t.open();
    t.click("Shop");
    ASSERT_TRUE(t.shown("storeWindow"));
    t.input->keyDown("Escape");
    // Each pass switches the two panels back on after its checks, so the next frame has to hide
    // them again; hiding them once when the key goes down would fail on the second pass. The last
    // pass leaves them on for the check after the release.
    for (int frame = 0; frame < 3; ++frame) {
        t.frames(1);
        EXPECT_TRUE(t.shown("quitPanel"));
        EXPECT_FALSE(t.shown("mainPanel"));
        EXPECT_FALSE(t.shown("storeWindow"));
        EXPECT_FALSE(t.shown("achivementPanel"));
        t.menu().storeWindow->setActive(true); // opened again while the key is held
        t.menu().achivementPanel->setActive(true);
    }
    t.input->keyUp("Escape");
    t.frames(1);
    EXPECT_TRUE(t.shown("storeWindow")) << "released: the panels stay as they are";
    // Put away by hand, since nothing else hides them once the key is up.
    t.menu().storeWindow->setActive(false);
    t.menu().achivementPanel->setActive(false);

    t.click("CancelQuit");
    EXPECT_FALSE(t.shown("quitPanel"));
    EXPECT_TRUE(t.shown("mainPanel"));
    EXPECT_FALSE(t.world.system<engine::AppLifetime>()->quitRequested());

    // The panel is brought up a second time because cancelling closed it; this time the quit
    // button must request the quit that cancelling did not.
    t.input->keyDown("Escape");
    t.frames(1);
    t.input->keyUp("Escape");
    t.click("Quit");
    EXPECT_TRUE(t.world.system<engine::AppLifetime>()->quitRequested());
}

TEST(Menu, LoadingShowsWholeRoundedPercentages) {
    const engine::Localization l10n(testing_support::gameContent().strings);
    // Halves round up: 0.125 is 12.5 % and reads 13, where rounding to even would give 12, and
    // 0.005 already reads 1. So 0.995 shows 100 % before loading is done.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "Loading 0%"},    {0.004f, "Loading 0%"},   {0.005f, "Loading 1%"}, {1.0f / 7, "Loading 14%"},
        {0.125f, "Loading 13%"}, {0.995f, "Loading 100%"}, {1.0f, "Loading 100%"},
    };
    for (const auto& [progress, text] : cases) EXPECT_EQ(Menu::loadingText(progress), text) << progress;
}

TEST(Menu, PlayLoadsTheRunBehindABarThatMovesFrameByFrame) {
    MenuWorld t;
    t.open();
    // No frame runs between this press and the next four lines, so the bar, the hidden button and
    // the text must all be set by the press itself.
    t.click("playButton");
    EXPECT_TRUE(t.shown("backgroundBar"));
    EXPECT_FALSE(t.shown("playButton")) << "hidden in the frame loading starts";
    EXPECT_EQ(t.text("progressText"), "Loading 0%") << "set in the same frame";
    std::set<std::string> seen{t.text("progressText")};
    std::vector<float> fills{t.fill("lineBar")};
    // The limit of 30 frames ends the loop if the run never loads; the scene name checked after it
    // then fails the test.
    for (int frame = 0; frame < 30 && t.world.sceneName() == "menu"; ++frame) {
        t.frames(1);
        // The frame may have switched scenes, and the menu's text and bar must not be looked up in
        // the new one.
        if (t.world.sceneName() != "menu") break;
        seen.insert(t.text("progressText"));
        fills.push_back(t.fill("lineBar"));
        // Text and bar must come from the same progress: a bar at 0.125 goes with "Loading 13%".
        EXPECT_EQ(t.text("progressText"), Menu::loadingText(fills.back()));
    }
    EXPECT_EQ(t.world.sceneName(), "main");
    // Three different texts, the starting 0 % included, show that loading is spread over frames.
    // The fills must not go backwards, though equal neighbours are allowed.
    EXPECT_GE(seen.size(), 3u);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_TRUE(t.world.findComponent<Controller>());
}

} // namespace
} // namespace game
