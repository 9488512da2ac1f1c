#include "game/scenes/MenuScene.h"

#include "game/scenes/RendererWarmUp.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/ContentNames.h"
#include "game/language/LanguageFonts.h"
#include "game/look/UiParts.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/scenes/MenuStreet.h"
#include "game/scenes/RunnerRig.h"
#include "game/scenes/SceneSound.h"
#include "game/screens/LeaderboardScreen.h"
#include "game/screens/Menu.h"
#include "game/screens/MenuLayout.h"
#include "game/screens/MenuScreens.h"
#include "game/screens/PrivacyScreen.h"
#include "game/screens/SettingsScreen.h"
#include "game/screens/ShopScreen.h"
#include "game/services/AppInitManager.h"
#include "game/services/AudiosManager.h"
#include "game/services/GPSManager.h"

namespace game {

void buildMenuScene(engine::World& world) {
    Overture::addLanguageController(world);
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
    buildCharacterShop(world, canvas, main, menuCharacter, [&world](engine::SceneObject& preview) {
        buildRunnerModel(world, preview, {0, 0, 0});
        addRunnerAnimation(preview, true);
    });
    menu.characterStore = world.findByName("characterStore", true);

    // The leaderboard: the button reports the best score, then the view opens.
    auto& gps = world.createObject("GPSManager").addComponent<GPSManager>();
    LeaderboardScreen& leaders = buildLeaderboardScreen(world, canvas);
    gps.leadersView = [&leaders](const std::string& leaderboardId) { leaders.Open(leaderboardId); };
    ui::button(world, "ShowLeaders", main, menuLayout::kLeaders, ui::key("menu.leaders"), ui::palette::kGrey,
               [&gps] { gps.ShowLeaders(); });

    // The player's settings, over everything above; the menu's sound buttons follow its switch.
    SettingsScreen& settings = buildSettingsScreen(world, canvas);
    settings.soundChanged = [&menu] {
        const bool on = ProtectedPrefs::GetInt(StorageKeys::Mute, 1) != 0;
        if (menu.bAudio) menu.bAudio->mute = !on;
        menu.uMuteBtn->setActive(on);
        menu.muteBtn->setActive(!on);
    };
    buildSettingsButton(world, main, settings, menuLayout::kSettings);

    // Once for the program, at its first menu: the push service and the app-open ads, which hear
    // the application's state in every scene.
    if (!world.findComponent<AppInitManager>(true)) {
        engine::SceneObject& services = world.createObject("AppInitManager");
        services.addComponent<AppInitManager>();
        world.keepAcrossLoads(services);
    }
    warmUpRenderer(world, SceneLooks::World); // the first scene after the startup questions: its first frame is loading
}

} // namespace game
