// The glTF library's code, compiled into the engine rather than loaded as a shared library: the
// program starts sooner without another library's symbols to bind. Pictures are decoded by the
// engine (Texture), so the library's own image code is left out.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
