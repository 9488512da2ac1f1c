// Writes the game's sounds as WAV files: lanerunner_synth [output folder, default content/sounds].
#include "Effects.h"
#include "Music.h"
#include "Wav.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

// Goes through a fixed table of sounds, rendering each one and writing it out before the next is
// made. The first failed write ends the run with exit code 1 and leaves the files already written
// in place.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(LANERUNNER_SOUNDS_DIR);
    struct Output {
        std::string name;
        std::function<synth::Buffer()> make;
        // Must be the rate `make` renders at, since a mismatch would shift the sound's pitch and
        // length on playback.
        int rate;
    };
    const std::vector<Output> outputs = {
        {"Swipe", synth::makeSwipe, synth::kEffectRate},   {"Jump", synth::makeJump, synth::kEffectRate},
        {"Hit", synth::makeHit, synth::kEffectRate},       {"Zomb", synth::makeZomb, synth::kEffectRate},
        {"Coin", synth::makeCoin, synth::kEffectRate},     {"Power", synth::makePower, synth::kEffectRate},
        {"Item", synth::makeItem, synth::kEffectRate},     {"Life", synth::makeLife, synth::kEffectRate},
        {"Push", synth::makePush, synth::kEffectRate},     {"Cop", synth::makeCop, synth::kEffectRate},
        {"Click", synth::makeClick, synth::kEffectRate},   {"Buy", synth::makeBuy, synth::kEffectRate},
        {"Refuse", synth::makeRefuse, synth::kEffectRate}, {"Music", synth::makeMusic, synth::kMusicRate},
    };
    std::error_code error;
    // With an error_code this doesn't throw on failure; a folder that can't be created shows up as
    // a failed write in the loop.
    fs::create_directories(folder, error);
    for (const Output& o : outputs) {
        // The table name becomes the file name, so "Coin" gives Coin.wav.
        const fs::path path = folder / (o.name + ".wav");
        if (!synth::writeWav(path, o.make(), o.rate)) {
            std::cerr << "lanerunner_synth: can't write " << path.string() << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
