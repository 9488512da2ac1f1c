#pragma once
// A compiled and linked GL program made from content/shaders/<name>.vert and <name>.frag, with the
// uniforms that materials feed (names starting with '_', their initial values read from the shader
// so unset properties fall back to them). A shader comes in two variants: with MAIN_TEXTURE defined
// for materials that have a main texture, and without, which skips sampling altogether (the
// software rasteriser pays for every texel). Renderer-internal; needs a current GL context.
#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;
class Material;

class ShaderProgram {
public:
    // Logs one error naming the file and the compiler's message and returns null when it fails.
    static std::unique_ptr<ShaderProgram> load(const std::filesystem::path& folder, const std::string& name,
                                               bool textured, Log& log);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned handle() const { return handle_; }
    const std::string& name() const { return name_; }
    int location(const char* uniform) const;
    // Sets every material uniform from the material, or to the shader's initial value when unset.
    void applyMaterial(const Material& material) const;

private:
    struct MaterialUniform {
        std::string name;
        int location;
        unsigned type;
        glm::vec4 initial;
    };
    ShaderProgram(unsigned handle, std::string name);
    void findMaterialUniforms();

    unsigned handle_;
    std::string name_;
    std::vector<MaterialUniform> uniforms_;
};

} // namespace engine
