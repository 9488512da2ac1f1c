#include "game/scenes/MenuScene.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ContentNames.h"
#include "game/look/MenuStreet.h"
#include "game/scenes/SceneSound.h"
#include "game/screens/LeaderboardScreen.h"
#include "game/screens/Menu.h"
#include "game/screens/MenuScreens.h"
#include "game/screens/PrivacyScreen.h"
#include "game/screens/ShopScreen.h"
#include "game/screens/UiParts.h"
#include "game/services/AppInitManager.h"
#include "game/services/AudiosManager.h"
#include "game/services/GPSManager.h"

namespace game {

void buildMenuScene(engine::World& world) {
    engine::SceneObject& camera = world.createObject("Main Camera");
    camera.setTag(std::string(Tags::MainCamera));
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::AudioListener>();
    engine::SceneObject& menuCharacter = buildMenuStreet(world, camera);
    AudiosManager& sound = buildSceneSound(world, true);
    Menu& menu = buildMenuScreens(world, sound.sourcebg);
    engine::SceneObject& main = *menu.mainPanel;
    engine::SceneObject& canvas = *main.parent();
    buildPrivacyEntry(world, canvas, main);
    buildCharacterShop(world, canvas, main, menuCharacter);
    menu.characterStore = world.findByName("characterStore", true);

    // The leaderboard: the button reports the best score, then the view opens.
    auto& gps = world.createObject("GPSManager").addComponent<GPSManager>();
    gps.leadersView = &buildLeaderboardScreen(world, canvas);
    ui::button(world, "ShowLeaders", main, {{1, 1}, {-30, -30}, {320, 120}}, "Leaders", {0.25f, 0.5f, 0.9f, 1},
               [&gps] { gps.ShowLeaders(); });

    // Once for the program, at its first menu: the push service and the app-open ads, which hear
    // the application's state in every scene.
    if (!world.findComponent<AppInitManager>(true)) {
        engine::SceneObject& services = world.createObject("AppInitManager");
        services.addComponent<AppInitManager>();
        world.keepAcrossLoads(services);
    }
}

} // namespace game
