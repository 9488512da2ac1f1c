#pragma once
// Runs one piece of work on the calling thread and on up to `most - 1` helper threads at once, and
// returns when all are done; the work takes its share of a common list itself. The browser build has
// no threads (HelperThreads.web.cpp), so there the caller does it all.
#include <functional>

namespace engine {

void runOnHelperThreads(unsigned most, const std::function<void()>& work);

} // namespace engine
