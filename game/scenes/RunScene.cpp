#include "game/scenes/RunScene.h"

#include "engine/core/World.h"
#include "game/language/LanguageFonts.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"
#include "game/scenes/CameraRig.h"
#include "game/scenes/DeathStars.h"
#include "game/scenes/PickupCollector.h"
#include "game/scenes/RendererWarmUp.h"
#include "game/scenes/RunnerObject.h"
#include "game/scenes/SceneSound.h"
#include "game/scenes/ShieldVolume.h"
#include "game/scenes/WorldBending.h"
#include "game/scenes/ZombieObject.h"
#include "game/screens/RunScreens.h"
#include "game/screens/ShopScreen.h"

#include <memory>

namespace game {

// The run's components, in the order they are added (the steps below, one frame apart when the
// run loads behind the menu's loading bar, in this order all the same). The World creates them in
// this order when the scene is built, and steps them in it every physics step, frame and after-update
// (tests/game/scenes/GameScenesTest.cpp checks the order):
//
//  1. The track: Generation (the straight track of the tests has no steps). Its creation puts the
//     runner at the start and lays the first segments, whose components (ObRandom, AnimPl) are
//     added then, so they come after this whole list; its frame step replaces passed segments by
//     where the runner stood before it moves on.
//  2. The runner (buildRunner), in this order on its object:
//     a. DesktopSwipeKeys: before the Controller, so a key's direction is taken in the same frame;
//     b. CharacterMover, then Animation and AnimationManager (the states play what the Controller
//        asked for in the frame before);
//     c. Controller: moves the character and decides a death; everything below reads that
//        frame's flags;
//     d. its model, the shadow plane and the power-up models (drawn, no steps), and RayPoint.
//  3. The pickup collector: itemAbsorb on the runner, after the Controller, so a pickup sees the
//     Controller's move of the same physics step and the HUD bars the timers of the same frame;
//     then the Magnet and CoinRotation volumes ahead of it.
//  4. The shield volume (ignoreColl), the death stars (FX_Die), the zombie (ZombieController, an
//     after-update step: it sees the runner where this frame left it).
//  5. The camera rig: CameraPos (after-update, following the runner's final position), the
//     Camera, the AudioListener and CameraShake.
//  6. The scene's sound (AudiosManager): after the Controller, so the music falls silent in the
//     frame of the death.
//  7. The run controller (GameControll): after the Controller and the pickup collector, so a death
//     and the coins of a frame show in that frame (game over in the same frame when no life is
//     left); then its screens, which it is wired to (they need itemAbsorb, added in 3), after the
//     LanguageController, whose start gives their labels' responders the language's font; then the
//     shop's dressing of the runner (ShopMenu with noMenu: the selected character and the sword).
//  8. The world bending (ShaderSeting), the last component: it takes the materials of everything
//     above, and its creation reads the start speed the Controller has set by then.
//  9. The renderer's warm-up (no component): every kind of draw the run may show is drawn once in
//     the next frame, so the rasteriser compiles its variants of the programs while loading, not
//     in play.
std::vector<engine::World::SceneBuilder> runSceneSteps(TrackBuilder track) {
    // What a later step builds on; only the steps of one build share it.
    struct Built {
        engine::SceneObject* runner = nullptr;
    };
    auto built = std::make_shared<Built>();
    return {
        // 1.
        [track = std::move(track)](engine::World& world) { track(world); },
        // 2., 3., 4. (the shield and the stars)
        [built](engine::World& world) {
            built->runner = &buildRunner(world, {0, 0, 0});
            addPickupCollector(world, *built->runner);
            buildShieldVolume(world, *built->runner);
            if (auto* dying = built->runner->getComponent<Controller>()->dieEffect) buildDeathStars(world, *dying);
        },
        // 4. (the zombie)
        [](engine::World& world) { buildZombie(world); },
        // 5.
        [](engine::World& world) { buildCameraRig(world); },
        // 6.
        [](engine::World& world) { buildSceneSound(world, false); },
        // 7.
        [built](engine::World& world) {
            auto& run = world.createObject("GameControll").addComponent<GameControll>();
            Overture::addLanguageController(world);
            buildRunScreens(world, run);
            addRunDressing(world, *built->runner);
        },
        // 8.
        [](engine::World& world) { buildWorldBending(world); },
        // 9.
        [](engine::World& world) { warmUpRenderer(world, SceneLooks::Run); },
    };
}

void buildRunScene(engine::World& world, const TrackBuilder& track) {
    for (const engine::World::SceneBuilder& step : runSceneSteps(track)) step(world);
}

} // namespace game
