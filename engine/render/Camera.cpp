#include "engine/render/Camera.h"

#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Camera::projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::mat4 Camera::rotationOnlyView() const {
    const Transform& t = transform();
    // The game's world is left-handed (+x right while looking along +z); the view mirrors x so that
    // it stays on the right of the picture. The mirror flips triangle winding, handled at draw time.
    const glm::vec3 right = t.right(), up = t.up(), forward = t.forward();
    glm::mat4 view(1.0f);
    for (int c = 0; c < 3; ++c) {
        view[c][0] = right[c];
        view[c][1] = up[c];
        view[c][2] = -forward[c];
    }
    return view;
}

} // namespace engine
