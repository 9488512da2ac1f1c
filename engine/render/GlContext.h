#pragma once
// What the GL context is on this platform: the desktop's OpenGL 3.3 core profile
// (GlContext.cpp) or the browser's WebGL2 (GlContext.web.cpp), chosen at build time.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::glcontext {

// The context's attributes, set before the window and its context are made; `depthBuffer`: whether
// the window has one (the browser's always has).
void request(bool depthBuffer);
// What the window asks for besides a GL context that can change size.
std::uint32_t windowFlags();
// What a failure to make the context is called in the message.
std::string_view name();
// Whether draws can start at a base instance (GL 4.2 or ARB_base_instance): the attributes' offsets
// then never change.
bool hasBaseInstance();
// The shader source as this context's compiler takes it: the content's shaders start with the
// desktop's "#version 330 core" line, which becomes this context's own preamble.
// Where the context's shading language has no initial values of uniforms, the preamble leaves them
// out of the declarations and this gives the linked program those the source files declare.
std::string withPreamble(const std::string& source);
void setInitialUniforms(unsigned program, const std::vector<std::filesystem::path>& sources);
// A texture the back buffer is copied into takes this format: the back buffer's own components.
struct PixelFormat {
    int internal;
    unsigned format;
};
PixelFormat screenCopyFormat();
// The format of the picture the 3D scene is drawn into when not into the window (SceneTarget).
PixelFormat sceneTargetFormat();
// Uploads one byte a pixel into the bound 2D texture, sampled as white with that alpha.
void uploadAlphaTexture(int width, int height, const std::vector<std::uint8_t>& alpha);

} // namespace engine::glcontext
