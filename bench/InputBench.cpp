// One frame of busy input: a drag of the primary finger, a second finger and a key, from window events.
#include "engine/input/Input.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Per frame: 8 motions of each of two fingers, both put down and lifted every 30 frames.
void InputFrame(benchmark::State& state) {
    engine::Input input;
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) {
            input.handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
            input.handleEvent(finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f));
        }
        for (int i = 0; i < 8; ++i) {
            const float f = static_cast<float>(i) / 8;
            input.handleEvent(finger(SDL_FINGERMOTION, 1, 0.5f + 0.01f * f, 0.5f));
            input.handleEvent(finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f + 0.01f * f));
        }
        if (frame % 30 == 29) {
            input.handleEvent(finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
            input.handleEvent(finger(SDL_FINGERUP, 2, 0.2f, 0.2f));
        }
        input.update();
        benchmark::DoNotOptimize(input.pointerPosition());
        ++frame;
    }
}
BENCHMARK(InputFrame);

} // namespace
