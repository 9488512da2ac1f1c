#pragma once
// A component that plays sounds: its own clip (play, stop, loop) and any number of one-shots on
// top. Volume and mute apply to all of them and may change while they play (the Audio system
// applies them every frame). A muted source keeps playing, unheard, so unmuting picks the music up
// where it is. Disabling or destroying the source stops everything it plays. Sources are not
// placed in space; for a sound at a point use Audio::playClipAtPoint.
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class Audio;
class SoundClip;

class SoundSource : public Component {
public:
    const SoundClip* clip = nullptr;
    float volume = 1; // 0 .. 1
    bool loop = false;
    bool mute = false;
    // Music is heard at the Audio system's music volume; everything else at its effects volume.
    bool isMusic = false;
    bool playWhenEnabled = false; // starts the clip when the source is created or enabled

    // Starts the clip from the beginning (stopping it first if it plays). Nothing happens without a
    // clip or while the source is disabled or its object hidden.
    void play();
    void stop();
    bool isPlaying() const;
    // Plays a clip once at volume x volumeScale, alongside whatever the source plays.
    void playOneShot(const SoundClip* oneShot, float volumeScale = 1);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    Audio* audio() const;

    std::uint64_t voice_ = 0;
};

} // namespace engine
