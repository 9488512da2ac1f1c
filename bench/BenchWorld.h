#pragma once
// The game's world as the headless program assembles it, minus the data folder, for the benchmarks:
// on a store of the benchmark's own (a memory one unless it brings another), configured as the
// protected store, with the first-run state restored before the world is made and after it is gone.
#include "BenchContent.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/GameWorld.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/RunStateFields.h"

#include <utility>

namespace bench_support {

class BenchWorld {
public:
    // `platform` gives the window and the track; its store is set here, `store` when one is given.
    explicit BenchWorld(game::GamePlatform platform = {}, engine::Preferences* store = nullptr)
        : store_(store ? *store : memory_), game(prepared(std::move(platform), store_), settings(), content()),
          world(game.world()) {}
    ~BenchWorld() {
        game::ProtectedPrefs::unconfigure();
        game::restoreFirstRunState();
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // A fresh run on a street cleared of obstacles and lava, so the runner keeps running instead
    // of lying dead.
    void startClearRun() {
        world.loadScene("main");
        world.runFrame();
        for (auto* o : world.findAllWithTag("Obstracles")) world.destroy(*o);
        for (auto* o : world.findAllWithTag("Lava")) world.destroy(*o);
        world.runFrame();
    }

private:
    static game::GamePlatform prepared(game::GamePlatform platform, engine::Preferences& store) {
        game::restoreFirstRunState();
        game::ProtectedPrefs::configure(store, "bench-device", settings().protectedStore);
        platform.openPreferences = [&store](engine::Log& log) -> engine::Preferences& {
            log.setStderr(false);
            return store;
        };
        return platform;
    }

    engine::MemoryPreferences memory_;
    engine::Preferences& store_;

public:
    game::GameWorld game;
    engine::World& world;
};

} // namespace bench_support
