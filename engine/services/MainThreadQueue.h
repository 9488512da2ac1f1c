#pragma once
// Calls handed from a service's own thread (or from the main thread itself) to the main thread:
// post() from anywhere, deliver() on the main thread once a frame. A call posted while others are
// being delivered waits for the next delivery, so an answer never arrives inside the call that
// asked for it.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void post(std::function<void()> call);
    void deliver();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

} // namespace engine
