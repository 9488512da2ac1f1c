/*
 * Pairs the name of each state dump section with the function that describes it. The table is
 * built on the first call and lives until the program ends.
 */
#include "app/DumpSections.h"

#include "app/AnimationDump.h"
#include "app/CameraDump.h"
#include "app/TrackDump.h"
#include "game/scenes/PickupScreens.h"

namespace lanerunner {

const std::vector<DumpSection>& dumpSections() {
    // One line per section: {"name", describeSomething},
    static const std::vector<DumpSection> sections = {
        {"animation", describeAnimation}, {"pickups", game::pickupScreensState},
        {"camera", describeCamera},       {"zombie", describeZombie},
        {"track", describeTrack},
    };
    return sections;
}

} // namespace lanerunner
