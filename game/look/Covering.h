#pragma once
// A screen that takes the place of another UI object while it shows: `covered` is hidden while the
// screen is shown and shown again when it is hidden (the pause button under the game-over screen).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class Covering : public engine::Component {
public:
    engine::Ref<engine::SceneObject> covered; // a Ref: the two may go in either order at a scene's end

    void onEnable() override;
    void onDisable() override;
};

} // namespace game
