#pragma once
// The sound component of a scene: plays the named sounds of its groups on request from any
// component, through the class-wide `instance` (the one created last), and applies the player's
// sound setting ("Mute": 1 on, 0 off) to the scene's background source. Every effect is gated by
// that source: while it is muted, requests are swallowed. In the run scene it also silences the
// background (and so every effect) while the runner lies dead, and brings it back with the shield
// that follows a revive.
#include "engine/core/Component.h"
#include "game/run/RunStateFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SoundClip;
class SoundSource;
} // namespace engine

namespace game {

struct SoundGroup {
    const engine::SoundClip* audioClip = nullptr;
    std::string soundName; // what requesters ask for, compared exactly
    float volume = 1;      // 0 .. 1
};

class AudiosManager : public engine::Component {
public:
    static AudiosManager* instance;
    static RunStateTable runStateTable();

    std::vector<SoundGroup> musicClips;
    engine::SoundSource* sourcebg = nullptr; // the background music; its mute gates every effect
    int svalue = 0;                          // the sound setting read at creation
    bool isMainMenu = false;                 // the menu's: no further sources, no per-frame rules
    engine::SoundSource* rate1 = nullptr;    // further sources of the run scene, on with the setting
    engine::SoundSource* rate2 = nullptr;
    engine::SoundSource* rate3 = nullptr;

    void onCreate() override;
    // Reads the sound setting ("Mute") again, as at creation: the settings screen switched it.
    void applySoundSetting();
    void onFrame() override;
    void onDestroy() override;

    // Plays the named sound once, unless the background source is muted. "Cop" plays the fifth
    // group's clip through the background source at the volume of the group named "Cop"; any other
    // name plays its group's clip once at the main camera, to its end whoever asked. A name that
    // matches no group plays nothing and logs one error line naming it.
    void PlayingSound(std::string_view name);
    // The index of the first group of that name, or the number of groups when none has it.
    int FindSound(std::string_view name) const;

private:
    void enableFurtherSources(bool enabled);
    void playCop();
    bool gated() const;
};

} // namespace game
