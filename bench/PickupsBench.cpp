// Pickups in the run scene, headless, with the protected store on a real SQLite file: the physics
// step in which the runner touches 10 coins at once under the magnet (goal: 60 us), and the one in
// which it picks up an item, whose counter is read, incremented and written at once (goal: within
// the store's write figure, 50 us). Only the physics step is timed; placing the pickups and the
// frame that clears them away are not.
#include "BenchWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/SqlitePreferences.h"
#include "game/PickupKinds.h"
#include "game/run/GameControll.h"
#include "game/run/StorageKeys.h"
#include "game/runner/Controller.h"
#include "game/scenes/StraightTrack.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr std::string_view kCakes = game::PickupKinds::named("Cake").counterKey;

// A data folder of its own with a store holding every key, removed at the end.
class SqliteFolder {
public:
    SqliteFolder() {
        log_.setStderr(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "lanerunner-pickups-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        store_ = std::make_unique<engine::SqlitePreferences>(folder_, log_);
    }
    ~SqliteFolder() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    engine::Preferences& store() { return *store_; }

private:
    engine::Log log_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Preferences> store_;
};

// The assembled world on the SQLite folder (a base, so it is there before the world and gone after).
struct PickupWorld : SqliteFolder, bench_support::BenchWorld {
    PickupWorld() : BenchWorld(platform(), &store()) {
        for (const game::StorageKey& key : game::storageKeyTable()) {
            if (key.type == game::StorageType::Int && !key.plain) game::ProtectedPrefs::SetInt(key.name, 0);
        }
        startClearRun();
        runner = world.findWithTag("Player");
    }

    static game::GamePlatform platform() {
        game::GamePlatform p;
        p.track = game::buildStraightTrack; // the pickups are placed by hand on a clear street
        return p;
    }

    // Copies of a pickup in the runner's way, `ahead` units in front of its feet.
    void place(const char* kind, int count, float ahead) {
        const glm::vec3 feet = runner->transform().position() + glm::vec3(0, -0.25f, ahead);
        for (int i = 0; i < count; ++i) world.instantiate(kind, feet + glm::vec3(0, 0.01f * static_cast<float>(i), 0));
    }
    void touchAll(const char* tag) {
        const glm::vec3 feet = runner->transform().position() + glm::vec3(0, -0.25f, 0);
        for (auto* o : world.findAllWithTag(tag)) o->transform().setPosition(feet);
    }
    void physicsStep() { engine::PhysicsWorld::of(world).onPhysicsStep(world); }

    engine::SceneObject* runner = nullptr;
};

void TenCoinsUnderTheMagnetInOnePhysicsStep(benchmark::State& state) {
    PickupWorld run;
    game::Controller::magnetTime = 1e9f;
    game::Controller::iMagnet = true;
    for (auto _ : state) {
        state.PauseTiming();
        // In the magnet's reach a step before they touch, so the step pulls them and takes them.
        run.place("Coin", 10, 1.2f);
        run.physicsStep();
        run.touchAll("Coin");
        const int before = game::GameControll::coin;
        state.ResumeTiming();
        run.physicsStep();
        state.PauseTiming();
        if (game::GameControll::coin != before + 10) {
            state.SkipWithError("not every coin was taken");
            break;
        }
        run.world.runFrame(); // the taken coins and their effects go
        state.ResumeTiming();
    }
}
BENCHMARK(TenCoinsUnderTheMagnetInOnePhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void AnItemPickupWithItsStoreWrite(benchmark::State& state) {
    PickupWorld run;
    for (auto _ : state) {
        state.PauseTiming();
        run.place("Cake", 1, 0);
        const int before = game::ProtectedPrefs::GetInt(kCakes);
        state.ResumeTiming();
        run.physicsStep();
        state.PauseTiming();
        if (game::ProtectedPrefs::GetInt(kCakes) != before + 1) {
            state.SkipWithError("not counted");
            break;
        }
        run.world.runFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(AnItemPickupWithItsStoreWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The counter's read, add and write alone, as an item pickup does it.
void AnItemCounterReadAddWrite(benchmark::State& state) {
    PickupWorld run;
    for (auto _ : state) {
        game::ProtectedPrefs::SetInt(kCakes, game::ProtectedPrefs::GetInt(kCakes) + 1);
    }
}
BENCHMARK(AnItemCounterReadAddWrite)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
