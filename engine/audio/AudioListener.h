#pragma once
// The ears of the scene, usually on the camera object: sounds played at a point are heard from its
// position and facing. The most recently enabled listener is the one used; with none, sounds at a
// point play at full volume, centred.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
