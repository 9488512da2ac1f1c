// Every overlay of the menu takes the presses on it: a press anywhere on the daily gift's panel,
// the shop's reward popup, a house ad, a dialog or the quit panel reaches nothing under it. And the
// gift is announced over the main panel only, or once the player is back on it.
#include "engine/core/DeviceCalendar.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/HouseAdScreen.h"
#include "game/screens/ShopMenu.h"
#include "tests/game/run/RunTestWorld.h"

#include <chrono>
#include <functional>

namespace game {
namespace {

using testing::RunTestWorld;

struct OverlayWorld : RunTestWorld {
    // The menu on a day with a gift to announce.
    OverlayWorld() {
        world.system<engine::DeviceCalendar>()->setToday(
            std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{22}});
        world.loadScene("menu");
        frames(2);
    }
    // The controls a press at points all over the overlay would reach that are not the overlay's own.
    std::vector<std::string> reachedUnder(const std::string& name) {
        engine::SceneObject* overlay = find(name);
        if (!overlay || !overlay->activeInHierarchy()) return {"<not shown: " + name + ">"};
        auto& ui = *world.system<engine::UiSystem>();
        ui.layout();
        const engine::PixelRect rect = overlay->getComponent<engine::UiRect>()->screenRect();
        std::vector<std::string> reached;
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const glm::vec2 at =
                    rect.min + (rect.max - rect.min) * glm::vec2(0.02f + 0.096f * i, 0.02f + 0.096f * j);
                engine::UiControl* control = ui.controlAt(at);
                if (control && &control->object() != overlay && !control->object().isDescendantOf(*overlay))
                    reached.push_back(control->object().name());
            }
        return reached;
    }
};

TEST(Overlays, TakeEveryPressOnThem) {
    const struct Case {
        const char* what;
        const char* overlay;
        std::function<void(OverlayWorld&)> open;
    } cases[] = {
        {"the gift panel over the main panel", "giftProgress", [](OverlayWorld& t) { t.seconds(3.2f); }},
        {"the reward popup over the character shop", "rewardWindow",
         [](OverlayWorld& t) {
             t.click("Characters");
             t.frames(1);
             t.world.findComponent<ShopMenu>(true)->rewardWindow->setActive(true);
         }},
        {"a house ad", "HouseAdScreen",
         [](OverlayWorld& t) {
             presentHouseAd(t.world, {"id", "Headline", "Body", "Footer"}, {});
         }},
        {"a dialog of the privacy review", "DialogBox",
         [](OverlayWorld& t) {
             t.click("Privacy");
             t.frames(2);
         }},
        {"the quit panel", "quitPanel",
         [](OverlayWorld& t) {
             t.input->keyDown("Escape");
             t.frames(1);
             t.input->keyUp("Escape");
             t.frames(1);
         }},
    };
    for (const Case& c : cases) {
        OverlayWorld t;
        c.open(t);
        t.frames(1);
        EXPECT_EQ(t.reachedUnder(c.overlay), std::vector<std::string>{}) << c.what;
    }
}

TEST(Overlays, TheGiftIsAnnouncedOverTheMainPanelOnlyOrOnceThePlayerIsBackOnIt) {
    const struct Case {
        const char* window;
        const char* open;
        const char* close;
    } cases[] = {{"the store", "Shop", "CloseStore"},
                 {"the character shop", "Characters", "isMenuOff"},
                 {"the missions", "Missions", "CloseMissions"}};
    for (const Case& c : cases) {
        OverlayWorld t;
        t.click(c.open);
        t.seconds(3.5f);
        EXPECT_FALSE(t.shown("giftProgress")) << "over " << c.window;
        t.click(c.close);
        t.frames(2);
        EXPECT_TRUE(t.shown("giftProgress")) << "back from " << c.window;
        t.seconds(4.1f);
        EXPECT_FALSE(t.shown("giftProgress")) << "shown for its four seconds";
    }
}

} // namespace
} // namespace game
