/*
 * Guards the pending calls with one mutex and runs them in posting order.
 */
#include "engine/services/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::post(std::function<void()> call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

void MainThreadQueue::deliver() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        // Taken out under the lock but run without it, so a call may itself post() without
        // deadlock.
        ready.swap(calls_);
    }
    for (auto& call : ready) call();
}

} // namespace engine
