#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/run/AdSettings.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/scenes/MamontHazard.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/PickupTemplates.h"
#include "game/scenes/RunScene.h"

namespace game {

void registerGameScenes(engine::World& world, TrackBuilder track) {
    loadAdSettings(ProtectedStoreSettings::defaultFile());
    definePickupTemplates(world);
    world.registerScene("menu", 0, buildMenuScene);
    defineMamontTemplate(world);
    world.registerScene("main", 1, [track = std::move(track)](engine::World& w) { buildRunScene(w, track); });
}

} // namespace game
