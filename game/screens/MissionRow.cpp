#include "game/screens/MissionRow.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/pickups/MissionTable.h"
#include "game/run/ProtectedPrefs.h"

#include <algorithm>

namespace game {

void MissionRow::onStart() {
    if (!mission || !bar || !progress || !reward || !paid) return;
    const int count = std::max(0, ProtectedPrefs::GetInt(mission->counterKey, 0));
    const bool done = count >= mission->target && ProtectedPrefs::GetInt(mission->flagKey, 0) != 0;
    bar->setFillAmount(static_cast<float>(std::min(count, mission->target)) / static_cast<float>(mission->target));
    // The list's label shows the reward once the mission is done, so it is not said twice.
    progress->setActive(!done);
    reward->setActive(!done);
    paid->setActive(done);
}

} // namespace game
