#pragma once
// A run on a clear track with pickups placed by hand where the runner is or will be, for the
// pickup collector, the power-ups, the magnet and the popup.
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/pickups/itemAbsorb.h"
#include "tests/game/run/RunTestWorld.h"

#include <string>

namespace game::testing {

class PickupRun : public RunTestWorld {
public:
    PickupRun() {
        startRun();
        clearTrack();
        sounds();
    }

    // A copy of the pickup template `kind` standing `ahead` units in front of the runner's feet in
    // lane x (the runner's own lane when not given), tagged `tag` when given.
    engine::Ref<engine::SceneObject> place(const std::string& kind, float ahead = 0, float x = 1e9f,
                                           const std::string& tag = "") {
        glm::vec3 at = runner().position() + glm::vec3(0, -0.25f, ahead);
        if (x < 1e8f) at.x = x;
        engine::SceneObject* made = world.instantiate(kind, at);
        if (made && !tag.empty()) made->setTag(tag);
        return made;
    }
    // Places it on the runner and lets two frames pass.
    engine::Ref<engine::SceneObject> touch(const std::string& kind, const std::string& tag = "") {
        auto made = place(kind, 0, 1e9f, tag);
        frames(2);
        return made;
    }

    itemAbsorb& absorb() const { return *world.findComponent<itemAbsorb>(true); }
    // Names of the live power-up entries, in their order on the HUD.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (engine::SceneObject* e : absorb().pwList->children()) {
            if (!e->isDestroying()) names.push_back(e->name());
        }
        return names;
    }
    float fill(const engine::Ref<engine::Image>& bar) const { return bar ? bar->fillAmount() : -1; }
};

} // namespace game::testing
