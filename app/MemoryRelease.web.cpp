#include "app/MemoryRelease.h"

namespace lanerunner {

void releaseFreeMemory() {}

} // namespace lanerunner
