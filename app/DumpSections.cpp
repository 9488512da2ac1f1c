#include "app/DumpSections.h"

#include "app/AnimationDump.h"
#include "game/scenes/PickupScreens.h"

namespace lanerunner {

const std::vector<DumpSection>& dumpSections() {
    // One line per section: {"name", describeSomething},
    static const std::vector<DumpSection> sections = {
        {"animation", describeAnimation},
        {"pickups", game::pickupScreensState},
    };
    return sections;
}

} // namespace lanerunner
