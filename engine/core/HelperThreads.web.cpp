/*
 * Runs the work once, on the calling thread, ignoring the limit.
 */
#include "engine/core/HelperThreads.h"

namespace engine {

void runOnHelperThreads(unsigned, const std::function<void()>& work) { work(); }

} // namespace engine
