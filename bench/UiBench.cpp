// Layout and drawing of a screen of 200 controls (50 panels, 50 buttons, 100 labels of 20 glyphs,
// 2000 glyphs in all), as the UI system does it every frame. Goal: under 1 ms of CPU per frame.
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using namespace engine;

struct Screen {
    World world;
    UiSystem& ui = world.addSystem<UiSystem>(world, glm::vec2(1080, 1920));
    std::vector<TextLabel*> labels;

    Screen() {
        SceneObject& root = world.createObject("canvas");
        root.addComponent<Canvas>();
        auto texture = std::make_shared<Texture>(64, 64, std::vector<std::uint8_t>());
        auto sprite = UiSprite::fromTexture(texture, glm::vec2(0.5f), 100, glm::vec4(16));
        for (int i = 0; i < 50; ++i) {
            SceneObject& panel = place(world.createObject("panel", &root), i, 0);
            Image& back = panel.addComponent<Image>();
            back.sprite = sprite;
            back.drawMode = Image::DrawMode::Sliced;
            SceneObject& button = place(world.createObject("button", &panel), 0, 1);
            button.addComponent<Image>().sprite = sprite;
            button.addComponent<Button>();
            for (int k = 0; k < 2; ++k) {
                SceneObject& text = place(world.createObject("label", &button), 0, 2 + k);
                TextLabel& label = text.addComponent<TextLabel>();
                label.setFontSize(24);
                label.setText("Label" + std::to_string(100 + i * 2 + k) + "-glyphs-ok!!"); // 20 glyphs
                labels.push_back(&label);
            }
        }
        ui.draw(); // glyphs rasterised once, as in the first frame of a screen
    }
    static SceneObject& place(SceneObject& o, int index, int depth) {
        UiRect& r = o.addComponent<UiRect>();
        r.anchoredPosition = glm::vec2((index % 5) * 200 - 400, (index / 5) * 180 - 860 + depth * 10);
        r.size = glm::vec2(360 - depth * 20, 160 - depth * 20);
        return o;
    }
};

void BM_UiFrameStatic(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) {
        screen.ui.draw();
        benchmark::DoNotOptimize(screen.ui.batch().vertices().data());
    }
    state.counters["vertices"] = static_cast<double>(screen.ui.batch().vertices().size());
}
BENCHMARK(BM_UiFrameStatic)->Unit(benchmark::kMicrosecond);

// A frame in which a few labels change text (a score, a coin counter, a timer).
void BM_UiFrameThreeLabelsChange(benchmark::State& state) {
    Screen screen;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int k = 0; k < 3; ++k) screen.labels[k]->setText("Score " + std::to_string(frame * 10 + k) + "0000000");
        screen.ui.draw();
        benchmark::DoNotOptimize(screen.ui.batch().vertices().data());
    }
}
BENCHMARK(BM_UiFrameThreeLabelsChange)->Unit(benchmark::kMicrosecond);

// Every label laid out again (a resize or a language change), glyphs already in the atlas.
void BM_UiFrameAllLabelsRelaid(benchmark::State& state) {
    Screen screen;
    float size = 24;
    for (auto _ : state) {
        size = size == 24 ? 25 : 24;
        for (TextLabel* label : screen.labels) label->setFontSize(size);
        screen.ui.draw();
        benchmark::DoNotOptimize(screen.ui.batch().vertices().data());
    }
}
BENCHMARK(BM_UiFrameAllLabelsRelaid)->Unit(benchmark::kMicrosecond);

} // namespace
