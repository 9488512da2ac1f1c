#pragma once
// An offscreen picture with its own depth buffer, for drawing the 3D scene at a share of the
// window's size: drawn into, then shown as a filtered picture over the whole window under the
// overlay, as a still is. Made on first use and again when the size changes. Needs a current context.
#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Texture;

class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Draws from here on go into the target, of `size` pixels, its viewport set.
    void bind(glm::ivec2 size);
    // How the picture is sampled: linearly (the default; stretched over a larger window) or not (the
    // window's own size, texel for pixel).
    void setFiltered(bool filtered);
    // Draws go into the window again, its viewport set to `windowSize`.
    static void unbind(glm::ivec2 windowSize);
    // What was drawn, as a texture that lives on the GPU only (its first row the bottom of the
    // picture); null before the first bind.
    const Texture* picture() const { return picture_.get(); }
    glm::ivec2 size() const { return size_; }

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
    std::shared_ptr<Texture> picture_;
    glm::ivec2 size_{0};
    bool filtered_ = true;
};

} // namespace engine
