#pragma once
// The GL entry points the renderer calls: the desktop's OpenGL 3.3 core profile through libepoxy, the
// browser's WebGL2 as OpenGL ES 3.0. What differs between the two contexts is in GlContext.h.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// WebGL2 has no base instance; the renderer takes its other path there (GlContext::hasBaseInstance).
inline void glDrawElementsInstancedBaseInstance(GLenum, GLsizei, GLenum, const void*, GLsizei, GLuint) {}
#else
#include <epoxy/gl.h>
#endif
