#pragma once
// Spins its object at a constant rate about its own axes (effects: the stars over a fallen runner).
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace game {

class FX_Die : public engine::Component {
public:
    glm::vec3 rotation{0.0f}; // degrees per second about the object's own x, y and z

    void onFrame() override;
};

} // namespace game
