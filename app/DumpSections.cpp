#include "app/DumpSections.h"

#include "app/AnimationDump.h"

namespace lanerunner {

const std::vector<DumpSection>& dumpSections() {
    // One line per section: {"name", describeSomething},
    static const std::vector<DumpSection> sections = {
        {"animation", describeAnimation},
    };
    return sections;
}

} // namespace lanerunner
