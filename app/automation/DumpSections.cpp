/*
 * Gathers the describing functions of the app, game and startup code in one ordered table, so that
 * the dump can walk it without knowing any of them.
 */
#include "app/automation/DumpSections.h"

#include "app/automation/AnimationDump.h"
#include "app/automation/CameraDump.h"
#include "app/automation/TrackDump.h"
#include "game/screens/LeaderboardScreen.h"
#include "game/screens/PickupScreens.h"
#include "game/screens/ShopScreen.h"
#include "game/startup/FlowState.h"

namespace lanerunner {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<DumpSection>& dumpSections() {
    // One line per section: {"name", describeSomething},
    static const std::vector<DumpSection> sections = {
        {"animation", describeAnimation},
        {"pickups", game::pickupScreensState},
        {"camera", describeCamera},
        {"zombie", describeZombie},
        {"track", describeTrack},
        {"flow", Overture::flowState},
        {"leaderboard", game::leaderboardViewState},
        {"shop", game::shopState},
    };
    return sections;
}

} // namespace lanerunner
