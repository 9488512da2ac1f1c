#pragma once
// An offscreen picture with its own depth buffer, for drawing the 3D scene at a fraction of the
// window's size: drawn into, then stretched over the window with filtering, the overlay drawn over
// it at full size. Made on first use and again when the size changes. Needs a current context.
#include <glm/glm.hpp>

namespace engine {

class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Draws from here on go into the target, of `size` pixels, its viewport set.
    void bind(glm::ivec2 size);
    // Stretches the target's `from` pixels (from its bottom-left) over the window's `to` pixels
    // (from its bottom-left), and draws into the window again.
    void showIn(glm::ivec2 from, glm::ivec2 to) const;
    glm::ivec2 size() const { return size_; }

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    glm::ivec2 size_{0};
};

} // namespace engine
