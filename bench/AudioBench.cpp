// Sound requests in a silent run: a one-shot at a point heard from the listener, and the frame's
// voice upkeep with a full set of voices.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

void AudioOneShotAtPointAndFrame(benchmark::State& state) {
    engine::World world;
    world.log().setStderr(false);
    engine::Audio& audio =
        world.addSystem<engine::Audio>(world.log(), engine::Audio::Output::Silent, LANERUNNER_CONTENT_DIR);
    world.createObject("camera").addComponent<engine::AudioListener>();
    const engine::SoundFile file = engine::SoundFile::load(LANERUNNER_CONTENT_DIR "/sounds/Coin.wav");
    const engine::SoundClip* coin = audio.clip(file);
    for (auto _ : state) {
        audio.playClipAtPoint(coin, {1, 0, -95000});
        world.runFrame();
        benchmark::DoNotOptimize(audio.takePlayedNames());
    }
    state.counters["voices"] = audio.playingVoices();
}
BENCHMARK(AudioOneShotAtPointAndFrame);

} // namespace
