/*
 * Sorts what enters the trigger by its tag: a coin plays its own clip, while another tag is looked
 * up in the mission table, whose paid flag in the store decides whether the object is switched
 * off.
 */
#include "game/pickups/CoinRotation.h"

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/ContentNames.h"
#include "game/pickups/MissionTable.h"
#include "game/run/ProtectedPrefs.h"

namespace game {

void CoinRotation::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& entering = other.object();
    if (entering.compareTag(Tags::Coin)) {
        if (auto* clips = entering.getComponent<engine::Animation>()) clips->play();
        return;
    }
    // Null for tags that count towards no mission, such as power-ups.
    const Mission* mission = MissionTable::byItemTag(entering.tag());
    if (mission && ProtectedPrefs::GetInt(mission->flagKey, 0) == 1) entering.setActive(false);
}

} // namespace game
