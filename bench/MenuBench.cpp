// The menu, headless: one frame with the store window open (the gold label and the lives read from
// the store each frame, the UI laid out), frames of the character shop (turning, switching), and
// the loading percentages Play shows before the switch.
#include "bench/BenchWorld.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/look/Blocks.h"
#include "game/run/ProtectedPrefs.h"
#include "game/screens/ShopMenu.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/quaternion.hpp>

#include <set>
#include <string>

namespace {

struct MenuWorld : bench_support::BenchWorld {
    MenuWorld() {
        world.loadScene("menu");
        world.runFrame();
    }
    void click(const char* name) { world.findByName(name)->getComponent<engine::Button>()->click(); }
    std::string text(const char* name) { return world.findByName(name)->getComponent<engine::TextLabel>()->text(); }
};

void MenuStoreFrame(benchmark::State& state) {
    MenuWorld menu;
    game::ProtectedPrefs::SetInt("Coins", 25000);
    menu.click("Shop");
    menu.click("MagnetUp");
    menu.world.runFrame();
    for (auto _ : state) menu.world.runFrame();
    if (menu.text("coins") != "24,000") state.SkipWithError("the store window does not show the gold");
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

// A menu frame with the character shop open and the preview turning under a resting finger.
void MenuShopTurningFrame(benchmark::State& state) {
    MenuWorld menu;
    menu.click("Characters");
    menu.world.runFrame();
    auto* input = menu.world.system<engine::Input>();
    input->touchDown(1, 270, 500);
    menu.world.runFrame();
    input->touchMove(1, 200, 500);
    menu.world.runFrame();
    const glm::quat before = menu.world.findByName("ShopPreview")->transform().localRotation();
    for (auto _ : state) menu.world.runFrame();
    if (menu.world.findByName("ShopPreview")->transform().localRotation() == before)
        state.SkipWithError("the preview does not turn");
}
BENCHMARK(MenuShopTurningFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A menu frame that pages to the next character (and back at the ends), so every frame dresses the
// preview anew. Counters: the materials and textures a second round through all fifteen makes
// (none: a character's paints are materials shared by colour, made at its first showing, and no
// texture is involved, so nothing new goes to the GPU).
void MenuShopSwitchFrame(benchmark::State& state) {
    MenuWorld menu;
    menu.click("Characters");
    menu.world.runFrame();
    auto round = [&menu] {
        for (int i = 0; i < 15; ++i) {
            menu.click("rRow");
            menu.world.runFrame();
        }
        for (int i = 0; i < 15; ++i) {
            menu.click("lRow");
            menu.world.runFrame();
        }
    };
    round();
    const std::size_t materials = game::blocks::curvedMaterials().size();
    round();
    std::set<const engine::Texture*> textures;
    for (auto* renderer : menu.world.findByName("ShopPreview")->getComponentsInChildren<engine::MeshRenderer>(true))
        if (renderer->material->mainTexture()) textures.insert(renderer->material->mainTexture().get());
    int step = 1;
    for (auto _ : state) {
        const int numb = menu.world.findComponent<game::ShopMenu>(true)->numb;
        if (numb == 14) step = -1;
        if (numb == 0) step = 1;
        menu.click(step > 0 ? "rRow" : "lRow");
        menu.world.runFrame();
    }
    state.counters["newMaterialsSecondRound"] = static_cast<double>(game::blocks::curvedMaterials().size() - materials);
    state.counters["runnerTextures"] = static_cast<double>(textures.size());
}
BENCHMARK(MenuShopSwitchFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
