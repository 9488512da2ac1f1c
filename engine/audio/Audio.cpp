/*
 * Plays clips on mixer channels or, when silent, imitates playing by counting seconds down. Clips
 * are loaded once into a map, and startVoice turns each request into an entry in the voice list
 * and a line in the played record. onRender then runs each frame to refresh volumes and drop
 * voices that are over. Loading a clip or starting a voice first settles whether there is a
 * device. Voices hold plain pointers to clips and clips hold mixer samples, so teardown goes
 * voices, clips, mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Length of a WAV file without a device, read by SDL itself; 0 when unreadable.
double wavSeconds(const std::filesystem::path& path) {
    // The samples are loaded just for their size and freed at once. 88200 bytes of 16-bit mono at
    // 44100 Hz are 2 bytes a frame, so 44100 frames or 1 s.
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &format, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return frameBytes > 0 && format.freq > 0 ? static_cast<double>(bytes) / frameBytes / format.freq : 0;
}

// The mixer converts samples to the device's format on loading, so the length follows from the
// open device's format and not the file's. With 16-bit stereo at 44100 Hz, 176400 bytes are 1 s.
double chunkSeconds(const MixerLibrary& mixer, const Mix_Chunk& chunk) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!mixer.querySpec(&rate, &format, &channels)) return 0;
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return frameBytes > 0 && rate > 0 ? static_cast<double>(chunk.alen) / frameBytes / rate : 0;
}

// Maps 0 .. 1 to the mixer's 0 .. 128, so 0.5 gives 64. The lower limit matters because the mixer
// takes a negative volume as a question and changes nothing.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

} // namespace

Audio::Audio(Log& log, Output output, std::filesystem::path contentFolder)
    : log_(log), output_(output), contentFolder_(std::move(contentFolder)) {}

Audio::~Audio() {
    for (const Voice& v : voices_) halt(v);
    voices_.clear();
    clips_.clear(); // frees the samples while the mixer is still open
    if (device_ == Device::Open) {
        mixer_->closeAudio();
        mixer_->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// --- device ---

bool Audio::silent() {
    openDevice();
    return device_ == Device::Silent;
}

// Leaves NotTried once, for Open or Silent, and neither is left again: a device that failed to
// open isn't tried a second time. Each failing step undoes what was started before it.
void Audio::openDevice() {
    if (device_ != Device::NotTried) return;
    if (output_ == Output::Silent) return goSilent("this run has no sound output");
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    // The dummy driver would play in real time on its own thread; silent runs must follow frame time.
    if (driver && std::string_view(driver) == "dummy") return goSilent("the dummy audio driver is selected");
    std::string why;
    const MixerLibrary* mixer = MixerLibrary::load(why);
    if (!mixer) return goSilent(why);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return goSilent(SDL_GetError());
    if (mixer->openAudio(kDeviceRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem shuts down, since SDL keeps its error text in a buffer that
        // later calls may overwrite.
        why = SDL_GetError(); // the mixer reports through SDL's error
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return goSilent(why);
    }
    mixer->init(MIX_INIT_OGG); // WAV needs nothing; without OGG support only OGG clips fail to load
    mixer->allocateChannels(kVoices);
    // Set only together with Open, so code that has seen Open, or a voice with a channel of 0 or
    // more, can use mixer_ without a null check.
    mixer_ = mixer;
    device_ = Device::Open;
}

void Audio::goSilent(std::string_view why) {
    device_ = Device::Silent;
    log_.info("Sound is silent: " + std::string(why));
}

// --- clips ---

const SoundClip* Audio::loadClip(const std::filesystem::path& path) {
    const std::filesystem::path full = path.is_absolute() ? path : contentFolder_ / path;
    // A new entry starts as null and stays null if reading fails, so a bad file is tried and
    // logged once. The returned pointer survives growth of the map because the map holds the clip
    // by unique_ptr.
    auto [it, added] = clips_.try_emplace(full.string());
    if (added) it->second = readClip(full);
    return it->second.get();
}

const SoundClip* Audio::clip(const SoundFile& file) {
    // This is the same map loadClip uses, so a path spelled the same gives the clip that is
    // already there.
    auto [it, added] = clips_.try_emplace(file.path.string());
    if (added) it->second = clipOf(file);
    return it->second.get();
}

std::unique_ptr<SoundClip> Audio::clipOf(const SoundFile& file) {
    openDevice();
    if (device_ == Device::Silent) return std::make_unique<SoundClip>(file.path, file.seconds, nullptr);
    // The mixer decodes into samples of its own, so the bytes need not stay in place.
    SDL_RWops* memory = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 makes the mixer close the stream, so it isn't closed here.
    Mix_Chunk* chunk = mixer_->loadWavRw(memory, 1);
    if (!chunk) {
        log_.error("Sound clip unreadable: " + file.path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SoundClip>(file.path, chunkSeconds(*mixer_, *chunk), chunk);
}

std::unique_ptr<SoundClip> Audio::readClip(const std::filesystem::path& path) {
    openDevice();
    // Checked before the silent branch, so a missing file is reported in silent runs too.
    if (!std::filesystem::is_regular_file(path)) {
        log_.error("Sound clip not found: " + path.string());
        return nullptr;
    }
    if (device_ == Device::Silent) {
        // No decoder without the device: WAV lengths are read directly, OGG clips last 0 s.
        const bool wav = path.extension() == ".wav" || path.extension() == ".WAV";
        return std::make_unique<SoundClip>(path, wav ? wavSeconds(path) : 0.0, nullptr);
    }
    Mix_Chunk* chunk = mixer_->loadWavRw(SDL_RWFromFile(path.string().c_str(), "rb"), 1);
    if (!chunk) {
        log_.error("Sound clip unreadable: " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SoundClip>(path, chunkSeconds(*mixer_, *chunk), chunk);
}

// --- playing ---

void Audio::playClipAtPoint(const SoundClip* clip, const glm::vec3& position, float volume) {
    // The mix is worked out once, at the start: a listener that moves later doesn't change a sound
    // already playing.
    if (clip) startVoice(*clip, nullptr, volume, mixAt(position), false);
}

std::uint64_t Audio::startSourceVoice(SoundSource& source, const SoundClip& clip, float volumeScale, bool loop) {
    return startVoice(clip, &source, volumeScale, SpatialMix{}, loop);
}

SpatialMix Audio::mixAt(const glm::vec3& position) const {
    const AudioListener* listener = listener_.get();
    if (!listener) return {};
    return spatialMix(listener->transform().position(), listener->transform().rotation(), position);
}

std::uint64_t Audio::startVoice(const SoundClip& clip, SoundSource* source, float volumeScale, SpatialMix mix,
                                bool loop) {
    openDevice();
    // Returning 0 means no voice, as ids count from 1. A dropped sound isn't written to the
    // record, and a finished voice takes up room until it is removed from the list.
    if (static_cast<int>(voices_.size()) >= kVoices) return 0;
    Voice voice{.id = nextVoice_++,
                .clip = &clip,
                .fromSource = source != nullptr,
                .source = source,
                .volumeScale = volumeScale,
                .mix = mix,
                .loop = loop,
                .channel = -1,
                .remaining = clip.seconds()};
    if (device_ == Device::Open && clip.samples()) {
        // The first -1 asks for any free channel, the loop count is -1 for endless or 0 for one
        // pass, and the last -1 sets no time limit.
        voice.channel = mixer_->playChannelTimed(-1, clip.samples(), loop ? -1 : 0, -1);
        if (voice.channel < 0) return 0;
        // A voice that finished since the last frame may still hold this channel's slot.
        std::erase_if(voices_, [&](const Voice& v) { return v.channel == voice.channel; });
        applyVolume(voice);
        // Panning only lowers the far side. A pan of 0.5 gives 128 left and 255 right.
        const float pan = std::clamp(mix.pan, -1.0f, 1.0f);
        // 255 on both sides removes the panning the channel's last sound may have left.
        mixer_->setPanning(voice.channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan))),
                           static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan))));
    }
    // Dropping the older half at once means the rest is shifted once in 512 sounds rather than at
    // each one. At 1024 records the oldest 512 go, and the new one makes 513.
    if (played_.size() >= kPlayedRecordLimit) played_.erase(played_.begin(), played_.begin() + kPlayedRecordLimit / 2);
    played_.push_back({clip.name(), heardVolume(voice), mix.pan, loop});
    voices_.push_back(voice);
    return voice.id;
}

float Audio::heardVolume(const Voice& voice) const {
    float volume = std::clamp(voice.volumeScale, 0.0f, 1.0f) * voice.mix.gain;
    bool music = false;
    if (voice.fromSource) {
        const SoundSource* source = voice.source.get();
        volume *= !source || source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f);
        // The source's own clip is its music; one-shots through it are effects.
        music = source && source->isMusic && voice.loop;
    }
    return volume * (music ? musicVolume_ : effectsVolume_);
}

// A clamp alone would let NaN through to the rounding in mixerVolume, so values that aren't finite
// become 1. Playing voices take up the change at the next onRender.
void Audio::setMusicVolume(float volume) { musicVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1; }
void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1;
}

void Audio::applyVolume(const Voice& voice) const {
    if (voice.channel >= 0) mixer_->volume(voice.channel, mixerVolume(heardVolume(voice)));
}

void Audio::stopVoice(std::uint64_t id) {
    if (id == 0) return;
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.id != id) return false;
        halt(v);
        return true;
    });
}

// Also stops voices whose source no longer exists, whichever source that was. Sounds started at a
// point are left to play on.
void Audio::stopVoicesOf(const SoundSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (!v.fromSource || (v.source.get() && v.source.get() != &source)) return false;
        halt(v);
        return true;
    });
}

bool Audio::isPlaying(std::uint64_t id) const {
    if (id == 0) return false;
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id && !finished(v); });
}

bool Audio::finished(const Voice& voice) const {
    // fromSource tells a voice that lost its source, which is over, from a sound at a point, which
    // never had one.
    if (voice.fromSource && !voice.source.get()) return true;
    if (voice.channel >= 0) return mixer_->playing(voice.channel) == 0;
    // Without a channel the countdown decides, and a loop lasts until it is stopped or its source
    // goes.
    return !voice.loop && voice.remaining <= 0;
}

// Silences the channel only; callers remove the voice from the list themselves.
void Audio::halt(const Voice& voice) const {
    if (voice.channel >= 0) mixer_->haltChannel(voice.channel);
}

void Audio::onRender(World& world) {
    // Sound is not slowed by the time scale: a paused game still hears its menu.
    const double dt = world.time().unscaledFrameTime();
    std::erase_if(voices_, [&](Voice& v) {
        // Only voices without a channel count down: a 0.5 s clip at 0.25 s a frame ends on the
        // second frame.
        if (v.channel < 0 && !v.loop) v.remaining -= dt;
        if (!finished(v)) {
            applyVolume(v);
            return false;
        }
        // Needed for a voice whose source went away while its channel was still sounding.
        halt(v);
        return true;
    });
}

void Audio::setListener(AudioListener& listener) { listener_ = &listener; }

void Audio::clearListener(AudioListener& listener) {
    // Disabling an older listener must not remove a newer one. If A and then B were enabled,
    // disabling A keeps B, while disabling B leaves none and doesn't bring A back.
    if (listener_.get() == &listener) listener_ = nullptr;
}

// --- the record ---

std::vector<std::string> Audio::takePlayedNames() {
    std::vector<std::string> names;
    names.reserve(played_.size());
    for (PlayedSound& p : played_) names.push_back(std::move(p.name));
    played_.clear();
    return names;
}

std::vector<PlayedSound> Audio::takePlayed() {
    std::vector<PlayedSound> taken;
    // The swap leaves the record empty. takePlayedNames empties the same record, so a sound is
    // handed out by just one of the two.
    taken.swap(played_);
    return taken;
}

} // namespace engine
