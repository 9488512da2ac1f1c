#pragma once
// The run's ground until the generated track arrives: a long straight floor over the three lanes
// (top at y = 0, from z = kStartZ to kEndZ), walls tagged "Floor" along both edges, a few fixed
// obstacles tagged "Obstracles" and a lava patch tagged "Lava".
#include <glm/glm.hpp>

#include <vector>

namespace engine {
class World;
}

namespace game {

struct StraightTrack {
    static constexpr float kStartZ = -20;
    static constexpr float kEndZ = 3000;
    static constexpr float kWallX = 3.6f; // wall centres
    // Obstacles: lane x and z of the front face.
    static const std::vector<glm::vec2>& obstacles();
    static constexpr float kLavaZ = 300; // start of the lava patch, 6 long, on the left lane
};

void buildStraightTrack(engine::World& world);

} // namespace game
