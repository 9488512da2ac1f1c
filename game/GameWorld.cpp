#include "game/GameWorld.h"

#include "engine/core/ContentFolder.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/AdService.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/storage/PreferencesService.h"
#include "engine/ui/UiSystem.h"
#include "game/look/ModelLibrary.h"
#include "game/run/GameControll.h"
#include "game/run/RunStateFields.h"
#include "game/scenes/GameScenes.h"

#include <future>

namespace game {

GameWorld::GameWorld(GamePlatform platform, const GameSettings& settings) : world_(std::move(platform.clock)) {
    // The class-wide fields have no values of their own: their tables hold the first-run ones.
    restoreFirstRunState();
    GameControll::interstitialId = settings.ads.interstitialId;
    addSystems(platform);
    registerGameScenes(world_, platform.track);
}

GameWorld::~GameWorld() = default;

// The World steps its systems in the order added, within each of its steps (physics, input,
// render), so the order here is the frame's order.
void GameWorld::addSystems(GamePlatform& platform) {
    // No steps: where content is read from, and the plain store, reachable before anything runs.
    world_.addSystem<engine::ContentFolder>(platform.contentFolder);
    // The models are read while the systems below start (the store, the sound, the renderer), and
    // added last, before any scene is built from them; a faulty file is thrown from get().
    std::future<ModelLibrary> models;
    if (!platform.models) {
        models = std::async(std::launch::async, ModelLibrary::load, platform.contentFolder / "models");
    }
    world_.addSystem<engine::PreferencesService>(platform.openPreferences(world_.log()));
    // Physics step: trigger events after the components' physics steps. Added here rather than by
    // the first collider, so its place does not depend on which scene came first.
    world_.addSystem<engine::PhysicsWorld>();
    // Input step, first: this frame's touches and keys, before anything reads them.
    input_ = &world_.addSystem<engine::Input>();
    if (platform.window) {
        const glm::ivec2 size = platform.window->drawableSize();
        input_->setScreenSize(size.x, size.y);
    }
    // Input step, after the input: presses on the canvases, from the pointer just read; it follows
    // the input's screen size. In the render step it lays the canvases out before the renderer
    // draws them.
    world_.addSystem<engine::UiSystem>(world_);
    // Input step: the ad network's answers, delivered on the main thread before the frame steps.
    auto network = platform.adNetwork ? std::move(platform.adNetwork) : std::make_unique<engine::LocalAdNetwork>();
    world_.addSystem<engine::AdService>(std::move(network));
    // Render step: voices follow their sources' final positions of the frame.
    audio_ = &world_.addSystem<engine::Audio>(world_.log(), platform.sound, platform.contentFolder);
    // No steps: frame rate and vertical sync, set by the game, applied by the window.
    display_ = &world_.addSystem<engine::Display>();
    // Render step, last: draws what every step before has placed, the UI's overlay on top.
    if (platform.window)
        renderer_ = &world_.addSystem<engine::Renderer>(*platform.window, platform.contentFolder / "shaders");
    // No steps: every model and picture, read and checked before anything is built from them.
    world_.addSystem<ModelLibrary>(platform.models ? std::move(*platform.models) : models.get());
}

} // namespace game
