#pragma once
// The sound component of a scene; components reach it through the class-wide `instance` (the one
// created last) and play effects by name. For now it only plays the named sound once, heard at the
// scene's listener; the sound groups, the mute setting and the music come with the sound settings.
#include "engine/core/Component.h"
#include "game/run/RunStateFields.h"

#include <string_view>

namespace game {

class AudiosManager : public engine::Component {
public:
    static AudiosManager* instance;
    static RunStateTable runStateTable();

    void onCreate() override { instance = this; }
    void onDestroy() override;

    // Plays content/sounds/<name>.wav once; it plays to its end even if its requester goes.
    void PlayingSound(std::string_view name);
};

} // namespace game
