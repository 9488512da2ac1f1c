// What a player sees of the pickups, drawn offscreen: pickups on the track ahead, two power-up
// entries on the HUD with their bars, the achievement popup, and the missions screen of the menu.
// The pictures are kept beside the test binary, for a person to look at.
#include "engine/ui/Button.h"
#include "game/pickups/itemAbsorb.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using testing::RunView;

// A copy of a pickup template standing on the track, `ahead` units in front of the runner, in lane x.
void place(RunView& view, const std::string& kind, float ahead, float x) {
    engine::SceneObject* runner = view.world->findWithTag("Player");
    view.world->instantiate(kind, glm::vec3(x, 0, runner->transform().position().z + ahead));
}

bool gold(glm::ivec3 p) { return p.r > 200 && p.g > 150 && p.b < 90; }
bool red(glm::ivec3 p) { return p.r > 180 && p.g < 80 && p.b < 80; }
bool popupText(glm::ivec3 p) { return p.r > 200 && p.g > 180 && p.b < 140; }
bool missionsBackground(glm::ivec3 p) { return p.r < 60 && p.g < 60 && p.b > 40 && p.b < 90; }
bool white(glm::ivec3 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

TEST(PickupLook, PickupsAheadTwoPowerUpEntriesAndThePopup) {
    RunView view;
    view.frames(2);
    for (auto* o : view.world->findAllWithTag("Obstracles")) view.world->destroy(*o);
    // What comes next on the track: a row of coins, an egg, a watermelon, a life and a gold bag.
    for (int i = 0; i < 6; ++i) place(view, "Coin", 14 + 2.5f * static_cast<float>(i), 0);
    place(view, "Egg", 16, 2);
    place(view, "Arbuz", 20, -2);
    place(view, "Potato", 26, 2);
    place(view, "GoldPack", 30, -2);
    place(view, "Magnet", 0.5f, 0);
    place(view, "Star", 1.5f, 0);
    view.frames(30);
    ASSERT_EQ(view.world->findComponent<itemAbsorb>()->pwList->children().size(), 2u);
    view.keep("pickups_run.png");
    EXPECT_GT(view.share(0.03f, 0.12f, 0.42f, 0.3f, gold), 0.02f) << "double coins' star and its gold bar";
    EXPECT_GT(view.share(0.03f, 0.12f, 0.42f, 0.3f, red), 0.02f) << "the magnet and its red bar";

    ProtectedPrefs::SetInt("Eggs", 39);
    place(view, "Egg", 0.3f, view.world->findWithTag("Player")->transform().position().x);
    view.frames(10);
    view.keep("pickups_popup.png");
    EXPECT_GT(view.share(0.4f, 0.79f, 0.95f, 0.93f, popupText), 0.03f) << "the popup's text";
}

TEST(PickupLook, MissionsScreenShowsEveryMissionWithItsPicture) {
    RunView view;
    ProtectedPrefs::SetInt("Eggs", 40);
    ProtectedPrefs::SetInt("Ducks", 12);
    view.world->loadScene("menu");
    view.frames(2);
    view.world->findByName("Missions")->getComponent<engine::Button>()->click();
    view.frames(2);
    view.keep("missions_screen.png");
    EXPECT_GT(view.share(0, 0, 1, 0.1f, missionsBackground), 0.5f);
    EXPECT_GT(view.share(0.05f, 0.1f, 0.95f, 0.9f, white), 0.01f) << "the labels";
}

} // namespace
} // namespace game
