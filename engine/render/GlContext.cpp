#include "engine/render/GlContext.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace engine::glcontext {

void request(bool depthBuffer) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBuffer ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

std::uint32_t windowFlags() { return 0; }

std::string_view name() { return "an OpenGL 3.3 core context"; }

bool hasBaseInstance() { return epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance"); }

std::string withPreamble(const std::string& source) { return source; }

void setInitialUniforms(unsigned, const std::vector<std::filesystem::path>&) {} // the compiler sets them

// The window's own order of bytes. The unsized format is what makes the driver keep it: the software
// rasteriser samples only such pictures on its fast path.
PixelFormat screenCopyFormat() { return {GL_RGBA, GL_BGRA}; }

PixelFormat sceneTargetFormat() { return {GL_RGBA, GL_BGRA}; }

void uploadAlphaTexture(int width, int height, const std::vector<std::uint8_t>& alpha) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    const GLint whiteWithAlpha[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithAlpha);
}

} // namespace engine::glcontext
