/*
 * Asks glibc to hand back free heap memory, keeping no padding.
 */
#include "app/MemoryRelease.h"

#include <malloc.h>

namespace lanerunner {

void releaseFreeMemory() { malloc_trim(0); }

} // namespace lanerunner
