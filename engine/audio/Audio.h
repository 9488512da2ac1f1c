#pragma once
// The sound system: owns the audio device (through the mixer), the loaded clips and every voice
// that plays. The device opens on first use. A run that must be silent (headless, tests,
// SDL_AUDIODRIVER=dummy) or a device that can't open makes it silent: one info line says so and
// every call keeps working, with voices lasting their clip's length in frame time, so silent runs
// are deterministic.
//
// Everything played is also written down by clip name, for tests and the automation dump.
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Spatial.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioListener;
class Log;
struct MixerLibrary;
class SoundSource;

struct PlayedSound {
    std::string name; // the clip's name, "Coin"
    float volume = 1; // as it started: volumes, mute and distance applied
    float pan = 0;    // -1 left .. +1 right
    bool loop = false;
};

class Audio : public System {
public:
    enum class Output { Device, Silent };
    static constexpr int kVoices = 32; // sounds at once; further ones are dropped
    static constexpr int kDeviceRate = 44100;
    static constexpr size_t kPlayedRecordLimit = 1024;

    // Sounds are read from `contentFolder`/sounds; relative clip paths are inside `contentFolder`.
    Audio(Log& log, Output output, std::filesystem::path contentFolder);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Loads once per path and keeps the clip; relative paths are inside the content folder.
    // A missing or unreadable file logs one error and gives nullptr (playing nullptr does nothing).
    const SoundClip* loadClip(const std::filesystem::path& path);
    // The clip of a sound file read at start (which must outlive this system), made once.
    // Samples the mixer can't decode log one error and give nullptr.
    const SoundClip* clip(const SoundFile& file);

    // A free-standing one-shot at a world position, heard from the listener. It plays to its end
    // whatever happens to whoever asked for it.
    void playClipAtPoint(const SoundClip* clip, const glm::vec3& position, float volume = 1);

    // The names of the sounds started since the last call, oldest first (muted ones included).
    // Only the newest kPlayedRecordLimit are kept, so a run that never asks doesn't grow.
    std::vector<std::string> takePlayedNames();
    std::vector<PlayedSound> takePlayed();

    bool silent(); // opens the device if that has not been tried yet

    // The player's volumes, 0 .. 1 (1 by default): music sources and every other sound. They
    // scale what plays now and later, on top of each sound's own volume.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    int playingVoices() const { return static_cast<int>(voices_.size()); }

    void setListener(AudioListener& listener);
    void clearListener(AudioListener& listener);

    // Once per frame: ends voices that finished or lost their source, and applies the sources'
    // current volume and mute.
    void onRender(World& world) override;

    // --- for SoundSource ---
    std::uint64_t startSourceVoice(SoundSource& source, const SoundClip& clip, float volumeScale, bool loop);
    void stopVoice(std::uint64_t voice);
    void stopVoicesOf(const SoundSource& source);
    bool isPlaying(std::uint64_t voice) const;

private:
    enum class Device { NotTried, Open, Silent };

    struct Voice {
        std::uint64_t id;
        const SoundClip* clip;
        bool fromSource;
        Ref<SoundSource> source;
        float volumeScale;
        SpatialMix mix;
        bool loop;
        int channel;      // -1 when silent
        double remaining; // silent: seconds left to play
    };

    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    void openDevice();
    void goSilent(std::string_view why);
    std::uint64_t startVoice(const SoundClip& clip, SoundSource* source, float volumeScale, SpatialMix mix, bool loop);
    float heardVolume(const Voice& voice) const;
    void applyVolume(const Voice& voice) const;
    bool finished(const Voice& voice) const;
    void halt(const Voice& voice) const;
    SpatialMix mixAt(const glm::vec3& position) const;
    std::unique_ptr<SoundClip> readClip(const std::filesystem::path& path);
    std::unique_ptr<SoundClip> clipOf(const SoundFile& file);

    Log& log_;
    Output output_;
    std::filesystem::path contentFolder_;
    Device device_ = Device::NotTried;
    const MixerLibrary* mixer_ = nullptr;                               // set when the device is open
    std::unordered_map<std::string, std::unique_ptr<SoundClip>> clips_; // by full path; null = failed
    std::vector<Voice> voices_;
    std::uint64_t nextVoice_ = 1;
    Ref<AudioListener> listener_;
    std::vector<PlayedSound> played_;
};

} // namespace engine
