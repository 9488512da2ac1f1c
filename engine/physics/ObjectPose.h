#pragma once
// The world placement of a collider's object taken apart once: where a local point lands, the unit
// axes and the scale along each of them (exact without shear, i.e. without rotated, non-uniformly
// scaled parents).
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace engine {

struct ObjectPose {
    glm::mat4 matrix{1.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 scale{1.0f};

    explicit ObjectPose(const Transform& transform) : matrix(transform.localToWorldMatrix()) {
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 column(matrix[k]);
            scale[k] = glm::length(column);
            axes[k] = scale[k] > 0 ? column / scale[k] : glm::vec3(0.0f);
        }
    }
    glm::vec3 point(const glm::vec3& local) const { return glm::vec3(matrix * glm::vec4(local, 1.0f)); }
};

} // namespace engine
