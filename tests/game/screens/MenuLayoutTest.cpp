// The main panel as a phone shows it (540 x 960): no two of its buttons touch, the small buttons
// form one even row, and a fresh start shows a best score of 0.
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/run/RunTestWorld.h"

#include <algorithm>

namespace game {
namespace {

using testing::RunTestWorld;

// The menu at the phone's size. The size is set once the scene is loaded, and layout is then run
// by hand so that the rectangles are up to date without another frame.
struct PhoneMenu : RunTestWorld {
    PhoneMenu() {
        world.loadScene("menu");
        frames(1);
        world.system<engine::UiSystem>()->setScreenSize({540, 960});
        world.system<engine::UiSystem>()->layout();
    }
    engine::PixelRect rectOf(const std::string& name) {
        return find(name)->getComponent<engine::UiRect>()->screenRect();
    }
};

TEST(MenuLayout, NoTwoButtonsOfTheMainPanelTouch) {
    PhoneMenu t;
    std::vector<engine::Button*> buttons;
    for (engine::Button* b : t.world.findComponents<engine::Button>())
        if (b->object().parent() == t.find("mainPanel") && b->object().activeInHierarchy()) buttons.push_back(b);
    // Without this lower bound the pair check below would pass on an empty list. Nine buttons
    // already make 36 pairs.
    ASSERT_GE(buttons.size(), 9u);
    constexpr float kGap = 6; // pixels at 540 x 960
    for (std::size_t i = 0; i < buttons.size(); ++i)
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::PixelRect a = t.rectOf(buttons[i]->object().name());
            const engine::PixelRect b = t.rectOf(buttons[j]->object().name());
            // Two rectangles are apart if a gap of at least 6 pixels separates them along one
            // axis; the other axis may overlap. With a ending at x = 100, b may start at 106 but
            // not at 105, unless they are apart vertically.
            const bool apart = a.max.x + kGap <= b.min.x || b.max.x + kGap <= a.min.x || a.max.y + kGap <= b.min.y ||
                               b.max.y + kGap <= a.min.y;
            EXPECT_TRUE(apart) << buttons[i]->object().name() << " and " << buttons[j]->object().name();
        }
}

TEST(MenuLayout, TheSmallButtonsAndTheWindowButtonsEachFormOneEvenRow) {
    PhoneMenu t;
    // Each row is listed from left to right, since the gap checks below take the rectangles in
    // this order.
    for (const auto& row : {std::vector<std::string>{"Language", "Privacy", "ShowLeaders"},
                            std::vector<std::string>{"Shop", "Characters", "Missions"}}) {
        std::vector<engine::PixelRect> rects;
        for (const std::string& name : row) rects.push_back(t.rectOf(name));
        for (const engine::PixelRect& r : rects) {
            EXPECT_FLOAT_EQ(r.min.y, rects[0].min.y) << row[0];
            EXPECT_FLOAT_EQ(r.width(), rects[0].width()) << row[0];
        }
        // The two gaps between the three buttons are equal to within half a pixel, and the next
        // check does the same for the margins left and right of the row: a row starting at x = 60
        // must end at 480.
        EXPECT_NEAR(rects[1].min.x - rects[0].max.x, rects[2].min.x - rects[1].max.x, 0.5f) << row[0];
        EXPECT_NEAR(rects[0].min.x, 540 - rects[2].max.x, 0.5f) << row[0] << ": centred";
    }
}

TEST(MenuLayout, AFreshStartShowsABestScoreOfZero) {
    PhoneMenu t;
    t.frames(1);
    EXPECT_EQ(t.text("bestScore"), "0");
}

} // namespace
} // namespace game
