// Sound playback as a silent run sees it: what was played, how long it lasts, and where it is heard.
#include "engine/audio/Audio.h"
#include "WavFile.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV of silence lasting `seconds`.
fs::path writeWav(const fs::path& path, double seconds, int rate = 8000) {
    // With no sample function the writer fills in zeros. At 8000 frames per second, 0.5 s is 4000
    // frames and 0.25 s is 2000, so no length is lost when the frame count is cut to a whole
    // number.
    return testing_wav::writeWav(path, seconds, rate);
}

// Gives each test its own world with a silent Audio and two short clips: coin, which lasts 0.5 s,
// and music, which lasts 0.25 s and is the one the tests loop.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        folder = fs::path(::testing::TempDir()) / ("audio-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // 60 frames per second: a 0.5 s clip lasts 30 frames.
        audio = &world.addSystem<Audio>(world.log(), Audio::Output::Silent, LANERUNNER_CONTENT_DIR);
        // The coin comes in through a SoundFile and the music below through its path, so both ways
        // of getting a clip are used.
        coinFile = SoundFile::load(writeWav(folder / "Coin.wav", 0.5)); // as the game reads its sounds
        coin = audio->clip(coinFile);
        music = audio->loadClip(writeWav(folder / "Music.wav", 0.25));
    }
    void TearDown() override { fs::remove_all(folder); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame();
    }
    // Each call makes a new object, so two sources in one test never share one. The world owns
    // them.
    SoundSource& source() { return world.createObject("source").addComponent<SoundSource>(); }

    fs::path folder;
    World world;
    // Declared after the world because it needs the world's log, and built before SetUp runs, so
    // it also catches what Audio logs while it is being added.
    LogCapture logged{world.log()};
    Audio* audio = nullptr;
    SoundFile coinFile;
    const SoundClip* coin = nullptr;
    const SoundClip* music = nullptr;
};

TEST_F(AudioTest, SilentRunSaysSoOnceAndVoicesLastTheirClipInFrameTime) {
    // The line was logged during SetUp. Loading two clips afterwards has added nothing to it.
    EXPECT_EQ(logged.lines, (std::vector<std::string>{"Sound is silent: this run has no sound output"}));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "Coin");
    EXPECT_DOUBLE_EQ(coin->seconds(), 0.5);
    EXPECT_EQ(audio->clip(coinFile), coin) << "one clip per file";

    SoundSource& once = source();
    SoundSource& looping = source();
    once.clip = coin;
    looping.clip = music;
    looping.loop = true;
    once.play();
    looping.play();
    // 29 frames are about 0.483 s, just short of the coin's 0.5 s. Two more make about 0.517 s,
    // which steps over frame 30, where rounding could decide. The looping 0.25 s clip has passed
    // its end twice by then.
    frames(29);
    EXPECT_TRUE(once.isPlaying());
    frames(2);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());
    // Counts both voices: the one that ran out and the one that was stopped.
    EXPECT_EQ(audio->playingVoices(), 0);
}

TEST_F(AudioTest, PlayedNamesAreRecordedInOrderAndTakenOnce) {
    SoundSource& bg = source();
    bg.clip = music;
    // A one-shot plays the clip it is given, not the source's own, so the first record is Coin
    // although the source holds Music.
    bg.playOneShot(coin, 0.5f);
    audio->playClipAtPoint(coin, {0, 0, 0}, 0.8f);
    // Muted only after the one-shot, whose record therefore keeps its volume of 0.5. The play that
    // follows is recorded at 0.
    bg.mute = true;
    bg.play();
    std::vector<PlayedSound> played = audio->takePlayed();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].name, "Coin");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.8f) << "no listener: full volume, centred";
    EXPECT_EQ(played[2].name, "Music");
    EXPECT_FLOAT_EQ(played[2].volume, 0) << "a muted source plays unheard";
    EXPECT_TRUE(bg.isPlaying());
    // takePlayed has already emptied the record that both calls read from.
    EXPECT_TRUE(audio->takePlayedNames().empty());

    audio->playClipAtPoint(coin, {1, 2, 3});
    audio->playClipAtPoint(music, {1, 2, 3});
    EXPECT_EQ(audio->takePlayedNames(), (std::vector<std::string>{"Coin", "Music"}));
}

TEST_F(AudioTest, DisabledOrDestroyedSourcesStopButFreeStandingSoundsPlayOn) {
    SoundSource& requester = source();
    requester.clip = music;
    requester.loop = true;
    requester.play();
    requester.playOneShot(coin);
    audio->playClipAtPoint(coin, {0, 0, 0});
    // Three voices are running here: the loop, the one-shot and the sound at a point. Disabling
    // the source ends the two it started.
    requester.setEnabled(false);
    EXPECT_EQ(audio->playingVoices(), 1);
    requester.play();
    EXPECT_FALSE(requester.isPlaying()) << "a disabled source does not play";

    requester.setEnabled(true);
    requester.playOneShot(coin);
    // Destruction waits for the end of the frame, so one frame has to run before the voices are
    // counted.
    world.destroy(requester.object());
    frames(1);
    EXPECT_EQ(audio->playingVoices(), 1) << "only the free-standing sound is left";
    // With the frame before, this makes 31 frames, just past the 0.5 s of the free-standing coin.
    frames(30);
    EXPECT_EQ(audio->playingVoices(), 0);
}

TEST_F(AudioTest, SourcePlaysWhenEnabledIfAsked) {
    SceneObject& holder = world.createObject("music");
    // The batch holds back enabling until the fields are set. Without it the source would be
    // enabled with no clip and with playWhenEnabled still false.
    world.batch([&] {
        SoundSource& bg = holder.addComponent<SoundSource>();
        bg.clip = music;
        bg.loop = true;
        bg.playWhenEnabled = true;
    });
    EXPECT_TRUE(holder.getComponent<SoundSource>()->isPlaying());
    EXPECT_EQ(audio->takePlayedNames(), (std::vector<std::string>{"Music"}));
}

TEST_F(AudioTest, MissingClipLogsOneErrorAndPlaysNothing) {
    EXPECT_EQ(audio->loadClip(folder / "Nothing.wav"), nullptr);
    // The second request returns null again but adds no second error.
    EXPECT_EQ(audio->loadClip(folder / "Nothing.wav"), nullptr);
    EXPECT_EQ(logged.errors, (std::vector<std::string>{"Sound clip not found: " + (folder / "Nothing.wav").string()}));
    // Neither a null clip nor a source without a clip is an error; nothing is recorded as played.
    audio->playClipAtPoint(nullptr, {0, 0, 0});
    SoundSource& s = source();
    s.play();
    EXPECT_TRUE(audio->takePlayedNames().empty());
}

TEST_F(AudioTest, SoundAtAPointIsHeardFromTheListener) {
    // The camera far down the track, turned to look back (+z to -z): its right is world -x.
    SceneObject& camera = world.createObject("camera");
    // Floats this far out are about 0.008 apart, coarser than the tolerance below. The offsets
    // along z are whole numbers, so they survive being added to the position.
    camera.transform().setPosition({0, 5, -95000});
    camera.transform().setEulerAngles({0, 180, 0});
    camera.addComponent<AudioListener>();
    struct Case {
        glm::vec3 offset;
        float gain, pan;
    };
    // The values fit a gain of 1 up to a distance of 1 and 1/distance beyond it: 10 away gives 0.1
    // and 4 away gives 0.25. At 200 the gain is 0, not 0.005. Pan is the share of the offset to
    // the listener's right, so 0.5 to the left gives -0.5 and 10 straight to the right gives 1.
    const Case cases[] = {
        {{0, 0, 0}, 1, 0},        // at the listener: unchanged, centred
        {{0.5f, 0, 0}, 1, -0.5f}, // near: full volume, partly to the side
        {{-10, 0, 0}, 0.1f, 1},   // world -x is the listener's right
        {{0, 0, 10}, 0.1f, 0},    // straight behind
        {{0, 0, -4}, 0.25f, 0},   // straight ahead
        {{0, 200, 0}, 0, 0},      // too far to hear
    };
    for (const Case& c : cases) {
        audio->playClipAtPoint(coin, camera.transform().position() + c.offset, 1);
        // Taking the record in each pass empties it, so every case sees just its own sound.
        const std::vector<PlayedSound> played = audio->takePlayed();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_NEAR(played[0].volume, c.gain, 1e-3) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
        EXPECT_NEAR(played[0].pan, c.pan, 1e-3) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    }
}

TEST(Audio, DummyDriverRunsSilentWithoutADevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    // Keeps the expected message out of the test output; the capture still receives it.
    log.setStderr(false);
    // Must be attached before Audio is built, because the constructor is what logs the line.
    LogCapture logged(log);
    Audio audio(log, Audio::Output::Device, LANERUNNER_CONTENT_DIR);
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(logged.lines, (std::vector<std::string>{"Sound is silent: the dummy audio driver is selected"}));
}

} // namespace
} // namespace engine
