/*
 * Renders into a framebuffer whose colour goes to a texture and whose depth goes to a
 * renderbuffer. bind() rebuilds all three when the size differs from the last one, then directs
 * drawing there; unbind() returns to the window. The filter choice outlives a rebuild because it
 * is kept beside the GL objects.
 */
#include "engine/render/SceneTarget.h"

#include "engine/render/Gl.h"
#include "engine/render/GlContext.h"
#include "engine/render/GpuUpload.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace engine {

SceneTarget::~SceneTarget() { release(); }

void SceneTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = depth_ = 0;
    picture_.reset(); // its texture goes with it
    size_ = glm::ivec2(0);
}

void SceneTarget::bind(glm::ivec2 size) {
    // size_ starts at zero and release() puts it back there, so the first bind takes this path
    // too; repeated binds of one size only switch framebuffer and viewport.
    if (size != size_) {
        release();
        picture_ = gpu::gpuOnlyTexture(size, glcontext::sceneTargetFormat(), filtered_);
        const unsigned color = picture_->gpuHandle();
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        size_ = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size.x, size.y);
}

void SceneTarget::setFiltered(bool filtered) {
    if (filtered == filtered_) return;
    filtered_ = filtered;
    // Before the first bind there is no texture to change; bind() passes the stored choice on when
    // it makes one.
    if (!picture_) return;
    glBindTexture(GL_TEXTURE_2D, picture_->gpuHandle());
    const GLint filter = filtered ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void SceneTarget::unbind(glm::ivec2 windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
}

} // namespace engine
