#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "engine/services/AdService.h"
#include "engine/services/LocalAdNetwork.h"
#include "game/run/AdSettings.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/PickupTemplates.h"
#include "game/scenes/RunScene.h"

namespace game {

void registerGameScenes(engine::World& world) {
    if (!world.system<engine::AdService>()) {
        world.addSystem<engine::AdService>(std::make_unique<engine::LocalAdNetwork>());
    }
    loadAdSettings(ProtectedStoreSettings::defaultFile());
    definePickupTemplates(world);
    world.registerScene("menu", 0, buildMenuScene);
    world.registerScene("main", 1, buildRunScene);
}

} // namespace game
