#pragma once
// Progress of an asynchronous scene load, polled each frame: progress climbs to 1 over a few frames;
// the switch happens at the end of the frame in which it reaches 1, and then done() is true.

namespace engine {

class SceneLoad {
public:
    float progress() const { return progress_; }
    bool done() const { return done_; }

private:
    friend class World;
    float progress_ = 0;
    bool done_ = false;
};

} // namespace engine
