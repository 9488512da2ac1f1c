// The menu, headless: one frame with the store window open (the gold label and the lives read from
// the store each frame, the UI laid out), and the loading percentages Play shows before the switch.
#include "bench/BenchContent.h"
#include "engine/core/World.h"
#include "engine/storage/MemoryPreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/GameWorld.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/RunStateFields.h"

#include <benchmark/benchmark.h>

#include <set>
#include <string>

namespace {

struct MenuWorld {
    MenuWorld() : game(platform(store), settings(), bench_support::content()), world(game.world()) {
        world.loadScene("menu");
        world.runFrame();
    }
    ~MenuWorld() {
        game::ProtectedPrefs::unconfigure();
        game::restoreFirstRunState();
    }
    void click(const char* name) { world.findByName(name)->getComponent<engine::Button>()->click(); }
    std::string text(const char* name) { return world.findByName(name)->getComponent<engine::TextLabel>()->text(); }

    static const game::GameSettings& settings() { return bench_support::settings(); }
    static game::GamePlatform platform(engine::MemoryPreferences& store) {
        game::restoreFirstRunState();
        game::ProtectedPrefs::configure(store, "bench-device", settings().protectedStore);
        game::GamePlatform p;
        p.openPreferences = [&store](engine::Log& log) -> engine::Preferences& {
            log.setStderr(false);
            return store;
        };
        return p;
    }

    engine::MemoryPreferences store;
    game::GameWorld game;
    engine::World& world;
};

void MenuStoreFrame(benchmark::State& state) {
    MenuWorld menu;
    game::ProtectedPrefs::SetInt("Coins", 25000);
    menu.click("Shop");
    menu.click("MagnetUp");
    menu.world.runFrame();
    for (auto _ : state) menu.world.runFrame();
    if (menu.text("coins") != "24000") state.SkipWithError("the store window does not show the gold");
}
BENCHMARK(MenuStoreFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reads the loading label after the frame's routines, in every frame the menu lives, the last included.
struct LabelWatch : engine::Component {
    engine::TextLabel* label = nullptr;
    std::set<std::string>* seen = nullptr;
    void onAfterFrame() override { seen->insert(label->text()); }
};

// Not a timing: how many different percentages the loading label shows, as a counter.
void MenuLoadingPercentages(benchmark::State& state) {
    std::set<std::string> seen;
    for (auto _ : state) {
        seen.clear();
        MenuWorld menu;
        auto& watch = menu.world.createObject("watch").addComponent<LabelWatch>();
        watch.label = menu.world.findByName("progressText", true)->getComponent<engine::TextLabel>();
        watch.seen = &seen;
        menu.click("playButton");
        while (menu.world.sceneName() == "menu") menu.world.runFrame();
    }
    state.counters["percentages"] = static_cast<double>(seen.size());
}
BENCHMARK(MenuLoadingPercentages)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
