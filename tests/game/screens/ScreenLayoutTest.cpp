// The menu's windows and the game-over screen as a player sees them, on a phone (540 x 960) and on
// a desktop window (1280 x 720): a gold figure clear of its coin, the mission rows' texts readable
// in every language, and the game-over box's lines apart.
#include "engine/l10n/Localization.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/run/RunTestWorld.h"

#include <string>
#include <vector>

namespace game {
namespace {

using testing::RunTestWorld;

const glm::vec2 kScreens[] = {{540, 960}, {1280, 720}};

struct Screen : RunTestWorld {
    explicit Screen(glm::vec2 size) {
        world.loadScene("menu");
        frames(1);
        world.system<engine::UiSystem>()->setScreenSize(size);
        layout();
    }
    void layout() { world.system<engine::UiSystem>()->layout(); }
    void open(const std::string& button) {
        click(button);
        frames(2);
        layout();
    }
    engine::PixelRect rectOf(const std::string& name) const {
        return find(name)->getComponent<engine::UiRect>()->screenRect();
    }
    const engine::TextLabel& label(const std::string& name) const {
        return *find(name)->getComponent<engine::TextLabel>();
    }
};

std::string sizeText(glm::vec2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

// The figure is left-aligned in its label, so its label's left edge is where its first digit is.
TEST(ScreenLayout, AGoldFigureStartsClearOfItsCoin) {
    struct Figure {
        const char* window; // the button opening it; none: the main panel
        const char* coin;
        const char* figure;
    };
    const Figure figures[] = {
        {nullptr, "GoldIcon", "gold"}, {"Shop", "CoinsIcon", "coins"}, {"Characters", "ShopGoldIcon", "ShopGold"}};
    for (glm::vec2 size : kScreens) {
        for (const Figure& f : figures) {
            SCOPED_TRACE(sizeText(size) + " " + f.figure);
            Screen t(size);
            ProtectedPrefs::SetInt("Coins", 1'234'567);
            if (f.window) t.open(f.window);
            const engine::PixelRect coin = t.rectOf(f.coin), figure = t.rectOf(f.figure);
            EXPECT_GE(figure.min.x, coin.max.x + 4) << "pixels between the coin and the figure";
            EXPECT_NEAR(figure.min.y + figure.max.y, coin.min.y + coin.max.y, 2) << "the figure beside its coin";
        }
    }
}

// A long name or reward ("bundles of firewood", "110 тыс. золота") keeps to its line at a size that
// still reads, an open mission's and a paid one's alike.
TEST(ScreenLayout, EveryMissionTextReadsInEveryLanguage) {
    constexpr float kLeast = 0.6f; // of the text's own size
    for (const char* locale : {"en", "de", "fr", "es", "ru", "ja", "zh_Hans"}) {
        SCOPED_TRACE(locale);
        Screen t({540, 960});
        ProtectedPrefs::SetInt("Eggs", 40);
        ProtectedPrefs::SetInt("eg", 1);
        t.world.system<engine::Localization>()->setSelectedLocale(locale);
        t.open("Missions");
        int texts = 0;
        for (const engine::TextLabel* label : t.world.findComponents<engine::TextLabel>()) {
            const engine::SceneObject& object = label->object();
            if (!object.activeInHierarchy() || !object.parent() ||
                object.parent()->name().find("Cell") == std::string::npos)
                continue;
            ++texts;
            EXPECT_GE(label->shownFontSize(), kLeast * label->fontSize())
                << object.name() << " \"" << label->text() << "\"";
            EXPECT_EQ(label->shownLines().size(), 1u) << object.name() << " \"" << label->text() << "\"";
        }
        EXPECT_GE(texts, 23 * 3) << "a name, a reward or the check mark, and a count in each row";
    }
}

// From the title down: the score lines, "New best!" and the two buttons, none touching the next.
TEST(ScreenLayout, TheGameOverBoxsLinesStandApart) {
    for (glm::vec2 size : kScreens) {
        SCOPED_TRACE(sizeText(size));
        Screen t(size);
        ProtectedPrefs::SetFloat("HighScore", 10);
        t.startRun();
        Controller::Distance = 400;
        Controller::iDie = true;
        t.seconds(1); // past the pop of "New best!"
        t.layout();
        ASSERT_TRUE(t.shown("newBest"));
        const std::vector<std::string> column = {"GameOverTitle", "ScoreCaption", "BestCaption", "CoinCaption",
                                                 "newBest",       "isRestart",    "isMainMenu"};
        for (std::size_t i = 0; i + 1 < column.size(); ++i) {
            EXPECT_GE(t.rectOf(column[i]).min.y, t.rectOf(column[i + 1]).max.y + 4)
                << column[i] << " over " << column[i + 1];
        }
        const engine::PixelRect box = t.rectOf("GameOverBox");
        EXPECT_GE(t.rectOf("isMainMenu").min.y, box.min.y + 4) << "inside the box";
    }
}

} // namespace
} // namespace game
