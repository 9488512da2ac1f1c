#pragma once
// One finger on the screen as this frame sees it. Positions are pixels, origin bottom-left, y up.
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase {
    Began,      // put down this frame
    Moved,      // moved this frame
    Stationary, // down, not moved this frame
    Ended,      // lifted this frame; gone next frame
    Cancelled,  // taken away by the system (focus lost) this frame; gone next frame
};

struct Touch {
    int id = 0; // small and stable while the finger is down: the lowest free number
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // movement since the previous frame
};

} // namespace engine
