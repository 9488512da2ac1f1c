#include "app/DumpSections.h"

namespace lanerunner {

const std::vector<DumpSection>& dumpSections() {
    // One line per section: {"name", describeSomething},
    static const std::vector<DumpSection> sections = {};
    return sections;
}

} // namespace lanerunner
