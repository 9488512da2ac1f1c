#pragma once
// A perspective view from its object: it looks along the object's forward (+z) with +x to the right
// of the picture and +y up. The renderer draws through the first enabled camera on a shown object.
// Usual values: 60 degrees vertical field of view, 0.3 to 1000 units.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 clearColor{0.45f, 0.7f, 0.95f, 1.0f}; // the sky, where nothing is drawn
    // Distances over which the curving shader fades geometry into its fog colour.
    float fogStart = 40.0f;
    float fogEnd = 160.0f;

    glm::mat4 projection(float aspect) const;
    // World to view with the camera at the origin: the renderer subtracts the camera position from
    // every model matrix first, so positions far from the origin keep their precision on screen.
    glm::mat4 rotationOnlyView() const;
};

} // namespace engine
