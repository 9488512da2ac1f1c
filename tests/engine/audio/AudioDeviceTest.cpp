// Sound through a real device: SDL's disk driver, which writes what it plays to a file. This is
// the path that loads the mixer library at run time.
#include "WavFile.h"
#include "engine/audio/Audio.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV of a loud square wave lasting `seconds`.
fs::path writeTone(const fs::path& path, double seconds, int rate = 44100) {
    return testing_wav::writeWav(path, seconds, rate,
                                 [](std::uint32_t i) -> std::uint16_t { return (i / 50) % 2 ? 0x4000 : 0xc000; });
}

// Points SDL at the disk driver for one test and back at what the run had before.
class DiskAudio {
public:
    explicit DiskAudio(const fs::path& file) {
        if (const char* was = std::getenv("SDL_AUDIODRIVER")) driver_ = was;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskAudio() {
        driver_ ? setenv("SDL_AUDIODRIVER", driver_->c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

private:
    std::optional<std::string> driver_;
};

TEST(AudioDeviceTest, ClipsLoadAndPlayThroughTheDevice) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("audio-device-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path played = folder / "played.raw";
    {
        DiskAudio disk(played);
        World world;
        LogCapture logged{world.log()};
        Audio& audio = world.addSystem<Audio>(world.log(), Audio::Output::Device, LANERUNNER_CONTENT_DIR);
        const SoundFile file = SoundFile::load(writeTone(folder / "Tone.wav", 0.1)); // as the game reads sounds
        const SoundClip* tone = audio.clip(file);
        ASSERT_FALSE(audio.silent()) << (logged.lines.empty() ? "" : logged.lines.front());
        ASSERT_NE(tone, nullptr);
        ASSERT_NE(tone->samples(), nullptr);
        EXPECT_NEAR(tone->seconds(), 0.1, 0.005) << "converted to the device's format";

        audio.playClipAtPoint(tone, glm::vec3(0));
        ASSERT_EQ(audio.playingVoices(), 1);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (audio.playingVoices() > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            world.runFrame();
        }
        EXPECT_EQ(audio.playingVoices(), 0) << "the voice ends with its clip";
        EXPECT_TRUE(logged.lines.empty()) << logged.lines.front();
    }
    std::ifstream in(played, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char b) { return b != 0; })) << "the tone was heard";
    fs::remove_all(folder);
}

} // namespace
} // namespace engine
