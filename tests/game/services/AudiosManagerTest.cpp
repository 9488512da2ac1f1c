// The scenes' sound: the stored setting, the background source gating every effect, death and
// revive in the run scene, and the groups looked up by name.
#include "game/services/AudiosManager.h"
#include "engine/audio/SoundSource.h"
#include "game/run/StorageKeys.h"
#include "tests/game/run/RunTestWorld.h"

namespace game {
namespace {

using testing::RunTestWorld;

// Loads a scene, hands back the AudiosManager it set up, and checks that manager through the names
// of the clips played. Tests that need a particular setting store it under StorageKeys::Mute
// before calling soundOf, where 1 means sound on and 0 means off. The sounds() call here discards
// what has played so far, so later checks see only the effects they caused. Death and revive are
// simulated by setting the game's static flags and running a frame, without a crash on the track.
AudiosManager& soundOf(RunTestWorld& t, const char* scene) {
    t.world.loadScene(scene);
    t.frames(1);
    t.sounds(); // the music's start
    return *AudiosManager::instance;
}

TEST(AudiosManager, FirstLaunchStoresSoundOnAndPlaysMusicAndEffects) {
    for (const char* scene : {"menu", "main"}) {
        SCOPED_TRACE(scene);
        RunTestWorld t;
        AudiosManager& sound = soundOf(t, scene);
        // The default of -1 tells a stored 1 from a missing value.
        EXPECT_EQ(ProtectedPrefs::GetInt(StorageKeys::Mute, -1), 1);
        EXPECT_EQ(sound.svalue, 1);
        ASSERT_TRUE(sound.sourcebg);
        EXPECT_FALSE(sound.sourcebg->mute);
        EXPECT_TRUE(sound.sourcebg->isPlaying() && sound.sourcebg->loop) << "the background music";
        sound.PlayingSound("Coin");
        EXPECT_EQ(t.sounds(), std::vector<std::string>{"Coin"});
    }
}

TEST(AudiosManager, SoundOffSilencesEveryEffectInBothScenes) {
    for (const char* scene : {"menu", "main"}) {
        SCOPED_TRACE(scene);
        RunTestWorld t;
        ProtectedPrefs::SetInt(StorageKeys::Mute, 0);
        AudiosManager& sound = soundOf(t, scene);
        EXPECT_TRUE(sound.sourcebg->mute);
        sound.PlayingSound("Coin");
        sound.PlayingSound("Cop");
        // Gives the manager's updates a second to run, so a mute that held only at start-up would
        // be caught.
        t.seconds(1);
        EXPECT_TRUE(sound.sourcebg->mute);
        EXPECT_TRUE(t.sounds().empty());
    }
    RunTestWorld t;
    ProtectedPrefs::SetInt(StorageKeys::Mute, 0);
    AudiosManager& sound = soundOf(t, "main");
    // These three sources are checked in the run scene only; with sound off they are disabled, not
    // just muted.
    for (auto* source : {sound.rate1, sound.rate2, sound.rate3}) EXPECT_FALSE(source->enabled());
    t.clearTrack();
    t.swipeLeft();
    t.swipeUp();
    EXPECT_TRUE(t.sounds().empty()) << "the runner's own sounds too";
}

TEST(AudiosManager, DyingMutesTheRunAndAReviveBringsItBack) {
    RunTestWorld t;
    ProtectedPrefs::SetInt(StorageKeys::Mute, 1);
    AudiosManager& sound = soundOf(t, "main");
    for (auto* source : {sound.rate1, sound.rate2, sound.rate3}) EXPECT_TRUE(source->enabled());
    Controller::iDie = true;
    // The flag takes effect on the background source during a frame; the effect asked for next is
    // then dropped because that source is muted.
    t.frames(1);
    EXPECT_TRUE(sound.sourcebg->mute);
    sound.PlayingSound("Coin");
    EXPECT_TRUE(t.sounds().empty());

    // The revive: alive again behind the shield.
    Controller::iDie = false;
    GameControll::SaveMe = true;
    t.frames(1);
    EXPECT_FALSE(sound.sourcebg->mute);
    sound.PlayingSound("Coin");
    EXPECT_EQ(t.sounds(), std::vector<std::string>{"Coin"});
}

TEST(AudiosManager, TheFirstGroupOfANameWinsAndCopPlaysTheFifthGroupAtCopsVolume) {
    RunTestWorld t;
    AudiosManager& sound = soundOf(t, "main");
    // The clip pointers are taken out before the groups are replaced below, and FindSound's index
    // is used unchecked because both names exist in this scene.
    const engine::SoundClip* life = sound.musicClips[static_cast<size_t>(sound.FindSound("Life"))].audioClip;
    const engine::SoundClip* push = sound.musicClips[static_cast<size_t>(sound.FindSound("Push"))].audioClip;
    // Clips are deliberately mismatched with group names. A played sound is reported by its clip's
    // name, so "Life" for "Coin" proves index 1 was used and not the second Coin at index 2.
    sound.musicClips = {
        {push, "Swipe", 1}, {life, "Coin", 1},  {push, "Coin", 1},
        {push, "Jump", 1},  {life, "Fifth", 1}, {push, "Cop", 0.5f},
    };
    EXPECT_EQ(sound.FindSound("Coin"), 1);
    // A miss returns the number of groups, here 6, which is one past the last valid index.
    EXPECT_EQ(sound.FindSound("coin"), 6) << "exact names only";
    sound.PlayingSound("Coin");
    EXPECT_EQ(t.sounds(), std::vector<std::string>{"Life"});

    sound.PlayingSound("Cop");
    // Takes the full records instead of names, as the volume matters here. The clip comes from
    // index 4, "Fifth", while the 0.5 comes from the Cop group at index 5.
    const std::vector<engine::PlayedSound> played = t.audio->takePlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, "Life");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f * sound.sourcebg->volume) << "through the background source";
}

TEST(AudiosManager, ANameWithoutAGroupPlaysNothingAndSaysWhich) {
    RunTestWorld t;
    AudiosManager& sound = soundOf(t, "main");
    // Attached after the scene has loaded, so the exact comparison covers only the errors from
    // this one request.
    engine::LogCapture capture(t.world.log());
    sound.PlayingSound("Bell");
    EXPECT_TRUE(t.sounds().empty());
    EXPECT_EQ(capture.errors, std::vector<std::string>{"AudiosManager: no sound group named \"Bell\""});
}

TEST(AudiosManager, EverySoundTheGameAsksForHasAGroupWithItsClip) {
    for (const char* scene : {"menu", "main"}) {
        RunTestWorld t;
        AudiosManager& sound = soundOf(t, scene);
        for (const char* name : {"Swipe", "Jump", "Hit", "Zomb", "Coin", "Power", "Item", "Life", "Push", "Cop"}) {
            const auto index = static_cast<size_t>(sound.FindSound(name));
            // Stops the test on a miss, whose index equals the size, before it is used to read
            // past the end.
            ASSERT_LT(index, sound.musicClips.size()) << scene << " " << name;
            ASSERT_TRUE(sound.musicClips[index].audioClip) << name;
            EXPECT_EQ(sound.musicClips[index].audioClip->name(), name);
        }
        // Cop's clip is taken from index 4 whatever group sits there, so the scene's order of
        // groups matters as well as their names.
        EXPECT_EQ(sound.musicClips[4].soundName, "Cop") << "so Cop plays its own siren";
    }
}

} // namespace
} // namespace game
