/*
 * Sets a mission row once, at its start, from the stored count and paid flag, choosing between the
 * open and the paid look.
 */
#include "game/screens/MissionRow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/pickups/MissionTable.h"
#include "game/run/ProtectedPrefs.h"

#include <algorithm>

namespace game {

void MissionRow::onStart() {
    if (!mission || !bar || !progress || !reward || !paid) return;
    const int collected = std::max(0, ProtectedPrefs::GetInt(mission->counterKey, 0));
    // A full count alone is not enough; the flag must be set too.
    const bool done = collected >= mission->target && ProtectedPrefs::GetInt(mission->flagKey, 0) != 0;
    bar->setFillAmount(static_cast<float>(std::min(collected, mission->target)) / static_cast<float>(mission->target));
    // The list's label shows the reward once the mission is done, so it is not said twice.
    progress->setActive(!done);
    reward->setActive(!done);
    paid->setActive(done);
    if (done && count && lineWidth > 0) {
        // A line of 382 gives the reward 210.1 and "paid" 161.9, with the gap of 10 between them.
        constexpr float kRewardShare = 0.55f, kGap = 10;
        if (auto* rect = count->getComponent<engine::UiRect>()) rect->size.x = lineWidth * kRewardShare;
        if (auto* rect = paid->getComponent<engine::UiRect>()) rect->size.x = lineWidth * (1 - kRewardShare) - kGap;
    }
}

} // namespace game
