// What a player sees of the pickups, drawn offscreen: pickups on the track ahead, two power-up
// entries on the HUD with their bars, the achievement popup, and the missions screen of the menu.
// The pictures are kept beside the test binary, for a person to look at.
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "game/GameWorld.h"
#include "game/pickups/itemAbsorb.h"
#include "game/run/GameControll.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/RunStateFields.h"
#include "game/runner/Controller.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class PickupView {
public:
    PickupView()
        : window(options()), game(platform(window, store), testing_support::gameSettings()), world(game.world()) {}
    ~PickupView() {
        ProtectedPrefs::unconfigure();
        restoreFirstRunState();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame();
    }
    void place(const std::string& kind, float ahead, float x) {
        engine::SceneObject* runner = world.findWithTag("Player");
        world.instantiate(kind, glm::vec3(x, 0, runner->transform().position().z + ahead));
    }
    void keep(const std::string& name) const {
        engine::writePng(std::filesystem::current_path() / name, kWidth, kHeight, window.readPixels());
    }
    // Share of the pixels in the box (fractions of the picture, from the top-left) that pass.
    template <class Test>
    float share(float x0, float y0, float x1, float y1, Test test) const {
        const std::vector<std::uint8_t> rgba = window.readPixels();
        int hits = 0, all = 0;
        for (int y = static_cast<int>(y0 * kHeight); y < static_cast<int>(y1 * kHeight); ++y) {
            for (int x = static_cast<int>(x0 * kWidth); x < static_cast<int>(x1 * kWidth); ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
                hits += test(glm::ivec3(p[0], p[1], p[2])) ? 1 : 0;
                ++all;
            }
        }
        return static_cast<float>(hits) / static_cast<float>(all);
    }

    engine::Window window;
    engine::MemoryPreferences store;
    GameWorld game;
    engine::World& world;

private:
    static engine::WindowOptions options() {
        engine::WindowOptions o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        return o;
    }
    static GamePlatform platform(engine::Window& window, engine::MemoryPreferences& store) {
        restoreFirstRunState();
        ProtectedPrefs::configure(store, "look-device", testing_support::gameSettings().protectedStore);
        GamePlatform p;
        p.contentFolder = testing_support::contentFolder();
        p.window = &window;
        p.track = buildStraightTrack;
        p.openPreferences = [&store](engine::Log& log) -> engine::Preferences& {
            log.setStderr(false);
            return store;
        };
        return p;
    }
};

bool gold(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.b < 90; }
bool red(glm::ivec3 p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool popupText(glm::ivec3 p) { return p.r > 200 && p.g > 180 && p.b < 140; }
bool missionsBackground(glm::ivec3 p) { return p.r < 60 && p.g < 60 && p.b > 40 && p.b < 90; }
bool white(glm::ivec3 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

TEST(PickupLook, PickupsAheadTwoPowerUpEntriesAndThePopup) {
    PickupView view;
    view.world.loadScene("main");
    view.frames(2);
    for (auto* o : view.world.findAllWithTag("Obstracles")) view.world.destroy(*o);
    // What comes next on the track: a row of coins, an egg, a watermelon, a life and a gold bag.
    for (int i = 0; i < 6; ++i) view.place("Coin", 14 + 2.5f * static_cast<float>(i), 0);
    view.place("Egg", 16, 2);
    view.place("Arbuz", 20, -2);
    view.place("Potato", 26, 2);
    view.place("GoldPack", 30, -2);
    view.place("Magnet", 0.5f, 0);
    view.place("Star", 1.5f, 0);
    view.frames(30);
    ASSERT_EQ(view.world.findComponent<itemAbsorb>()->pwList->children().size(), 2u);
    view.keep("pickups_run.png");
    EXPECT_GT(view.share(0.03f, 0.12f, 0.42f, 0.3f, gold), 0.02f) << "double coins' star and its gold bar";
    EXPECT_GT(view.share(0.03f, 0.12f, 0.42f, 0.3f, red), 0.02f) << "the magnet and its red bar";

    ProtectedPrefs::SetInt("Eggs", 39);
    view.place("Egg", 0.3f, view.world.findWithTag("Player")->transform().position().x);
    view.frames(10);
    view.keep("pickups_popup.png");
    EXPECT_GT(view.share(0.4f, 0.26f, 0.95f, 0.41f, popupText), 0.03f) << "the popup's text";
}

TEST(PickupLook, MissionsScreenShowsEveryMissionWithItsPicture) {
    PickupView view;
    ProtectedPrefs::SetInt("Eggs", 40);
    ProtectedPrefs::SetInt("Ducks", 12);
    view.world.loadScene("menu");
    view.frames(2);
    view.world.findByName("Missions")->getComponent<engine::Button>()->click();
    view.frames(2);
    view.keep("missions_screen.png");
    EXPECT_GT(view.share(0, 0, 1, 0.1f, missionsBackground), 0.5f);
    EXPECT_GT(view.share(0.05f, 0.1f, 0.95f, 0.9f, white), 0.01f) << "the labels";
}

} // namespace
} // namespace game
