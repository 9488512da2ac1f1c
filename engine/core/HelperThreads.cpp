/*
 * Runs the work on jthreads beside the caller; destroying the vector joins them before the
 * function returns.
 */
#include "engine/core/HelperThreads.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace engine {

void runOnHelperThreads(unsigned most, const std::function<void()>& work) {
    const unsigned helpers = std::min<unsigned>(std::thread::hardware_concurrency(), most);
    std::vector<std::jthread> threads;
    // Counts from 1 for the caller; a reported concurrency of 0 starts no helper.
    for (unsigned t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
}

} // namespace engine
