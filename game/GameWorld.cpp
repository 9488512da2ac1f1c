#include "game/GameWorld.h"

#include "engine/core/ContentFolder.h"
#include "engine/core/DeviceCalendar.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/net/AppLifetime.h"
#include "engine/net/Browser.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/AdService.h"
#include "engine/services/AppStateNotifications.h"
#include "engine/services/HouseAdNetwork.h"
#include "engine/services/LeaderboardService.h"
#include "engine/services/LocalLeaderboard.h"
#include "engine/services/VideoAdService.h"
#include "engine/storage/PreferencesService.h"
#include "engine/ui/UiSystem.h"
#include "game/ActionMap.h"
#include "game/PlayerSettings.h"
#include "game/content/LoadedContent.h"
#include "game/language/GameLanguage.h"
#include "game/language/LanguageFonts.h"
#include "game/look/ModelLibrary.h"
#include "game/run/GameControll.h"
#include "game/run/RunStateFields.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/DailyGift.h"
#include "game/screens/HouseAdScreen.h"
#include "game/screens/ShopMenu.h"
#include "game/screens/VideoAdScreen.h"
#include "game/services/AppInitManager.h"
#include "game/services/GPSManager.h"
#include "game/startup/StartupFlows.h"

#include <future>

namespace game {

GameWorld::GameWorld(GamePlatform platform, const GameSettings& settings, const GameContent& content)
    : world_(std::move(platform.clock)) {
    // The class-wide fields have no values of their own: their tables hold the first-run ones.
    restoreFirstRunState();
    GameControll::interstitialId = settings.ads.interstitialId;
    AppInitManager::openAdsId = settings.ads.appOpenId;
    ShopMenu::videoGameId = settings.ads.videoGameId;
    AppInitManager::pushAppId = settings.push.applicationId;
    GPSManager::leaderBoardId = settings.leaderboard.leaderboardId;
    DailyGift::timeService = settings.dailyGift;
    addSystems(platform, settings, content);
    registerGameScenes(world_, platform.track);
}

GameWorld::~GameWorld() = default;

// The World steps its systems in the order added, within each of its steps (physics, input,
// render), so the order here is the frame's order.
void GameWorld::addSystems(GamePlatform& platform, const GameSettings& settings, const GameContent& content) {
    // No steps: the content loaded at start, where the shaders are read from, and the plain store,
    // reachable before anything runs.
    world_.addSystem<LoadedContent>(content);
    world_.addSystem<engine::ContentFolder>(content.folder);
    // The models are read while the systems below start (the store, the sound, the renderer), and
    // added last, before any scene is built from them; a faulty file is thrown from get().
    std::future<ModelLibrary> models;
    if (!platform.models) {
        models = std::async(std::launch::async, [&content] {
            return ModelLibrary::load(content.folder / "models", content.segments.buildings(),
                                      content.characters.skinPictures());
        });
    }
    world_.addSystem<engine::PreferencesService>(platform.openPreferences(world_.log()));
    // No steps: the device's date (settable by scripts) and the program's close request.
    world_.addSystem<engine::DeviceCalendar>();
    world_.addSystem<engine::AppLifetime>();
    // Physics step: trigger events after the components' physics steps. Added here rather than by
    // the first collider, so its place does not depend on which scene came first.
    world_.addSystem<engine::PhysicsWorld>();
    // Input step, first: this frame's touches and keys, before anything reads them.
    input_ = &world_.addSystem<engine::Input>();
    if (platform.window) {
        const glm::ivec2 size = platform.window->drawableSize();
        input_->setScreenSize(size.x, size.y);
    }
    // Input step, after the input: the application's moves between foreground and background, from
    // the focus just read, before the presses below and the frame steps that react to them.
    world_.addSystem<engine::AppStateNotifications>();
    // Input step, after the input: presses on the canvases, from the pointer just read; it follows
    // the input's screen size. In the render step it lays the canvases out before the renderer
    // draws them.
    world_.addSystem<engine::UiSystem>(world_);
    // Input step, after the UI took the pointer: keys and controllers to actions, the menus' focus
    // moved and pressed before the frame steps read the actions.
    world_.addSystem<ActionMap>();
    // Input step: the ad network's answers, delivered on the main thread before the frame steps.
    std::unique_ptr<engine::AdNetwork> network = std::move(platform.adNetwork);
    if (!network) {
        using Mode = engine::HouseAdNetwork::Mode;
        network = std::make_unique<engine::HouseAdNetwork>(
            platform.houseAds ? Mode::Serve : Mode::FailEveryLoad, houseAdCatalogue,
            [this](const engine::HouseAd& ad, engine::HouseAdReport report) {
                return presentHouseAd(world_, ad, std::move(report));
            });
    }
    world_.addSystem<engine::AdService>(std::move(network));
    // Input step: the video-ad service's outcomes, likewise. The local one plays the game's own video
    // where the local ad network serves house ads, and fails every show where it fails every load.
    std::unique_ptr<engine::VideoAds> videos = std::move(platform.videoAds);
    if (!videos) {
        using Mode = engine::LocalVideoAds::Mode;
        videos = std::make_unique<engine::LocalVideoAds>(
            platform.houseAds ? Mode::Play : Mode::FailEveryShow,
            [this](engine::VideoAds::ShowDone done) { return presentVideoAd(world_, std::move(done)); });
    }
    world_.addSystem<engine::VideoAdService>(std::move(videos));
    // Input step: the leaderboard's answers, likewise. The push service has none.
    auto leaderboard =
        platform.openLeaderboard
            ? platform.openLeaderboard(world_.log(), settings.leaderboard.playerName)
            : std::make_unique<engine::LocalLeaderboard>(nullptr, settings.leaderboard.playerName, world_.log());
    world_.addSystem<engine::LeaderboardService>(std::move(leaderboard));
    world_.addSystem<engine::PushService>(
        platform.push ? std::move(platform.push) : std::make_unique<engine::LocalPushNotifications>(world_.log()));
    // Input step: web answers, delivered on the main thread before the frame steps.
    engine::WebRequests::Options web = platform.web;
    web.answerLimit = settings.web.maxAnswerBytes;
    world_.addSystem<engine::WebRequests>(std::move(web));
    // Render step: voices follow their sources' final positions of the frame.
    audio_ = &world_.addSystem<engine::Audio>(world_.log(), platform.sound, content.folder);
    // No steps: the startup flow's records, for the scenes that show a flow.
    world_.addSystem<Overture::StartupFlows>(content.flows);
    // No steps: the string tables with the language the player chose, and the fonts of the languages
    // the default font cannot draw well, opened when a scene first asks.
    world_.addSystem<engine::Localization>(content.strings);
    Overture::applyStoredLanguage(world_);
    world_.addSystem<Overture::LanguageFonts>(world_.log());
    // No steps: the system browser, which only a window's run may launch.
    world_.addSystem<engine::Browser>(world_.log(), platform.window != nullptr);
    // No steps: frame rate and vertical sync, set by the game, applied by the window.
    display_ = &world_.addSystem<engine::Display>();
    // Render step, last: draws what every step before has placed, the UI's overlay on top.
    if (platform.window) renderer_ = &world_.addSystem<engine::Renderer>(*platform.window, content.folder / "shaders");
    // No steps: every model and picture, read and checked before anything is built from them.
    world_.addSystem<ModelLibrary>(platform.models ? std::move(*platform.models) : models.get());
    // No steps: the player's volumes, display choices and key map, read once from the plain
    // preferences and handed to the systems above.
    world_.addSystem<PlayerSettingsHolder>(PlayerSettings::of(world_)).current.apply(world_);
}

} // namespace game
