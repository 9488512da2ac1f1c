#pragma once
// How a surface is drawn: a shader (by name: content/shaders/<name>.vert and .frag), a main texture
// and named float, vector and colour properties that reach the shader's uniforms of the same names.
// Materials are shared: every renderer holding the same material sees a change at once, which is how
// one property write bends all of the track together. Properties a material leaves unset take the
// shader's own initial values.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

struct MaterialProperty {
    enum class Kind { Float, Vector, Color };
    std::string name;
    Kind kind;
    glm::vec4 value; // a float keeps its value in x
};

class Material {
public:
    // The shaders that come with the engine: "lit" (lit, textured, vertex colours, tinted by "_Color"),
    // "curved" (the world's: lit like "lit" but tinted by "_Tint", bent by "_QOffset" over "_Dist",
    // fading to "_Color" with distance) and "overlay" (2D: texture times vertex colour).
    explicit Material(std::string shader = "lit") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void setMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

    void setFloat(std::string_view name, float value);
    void setVector(std::string_view name, const glm::vec4& value);
    void setColor(std::string_view name, const glm::vec4& value);
    // Unset names read as `fallback`.
    float getFloat(std::string_view name, float fallback = 0.0f) const;
    glm::vec4 getVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    glm::vec4 getColor(std::string_view name, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    bool hasProperty(std::string_view name) const { return find(name) != nullptr; }
    const std::vector<MaterialProperty>& properties() const { return properties_; }

    // Drawn after the opaque geometry, blended by alpha, without writing depth.
    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent) { transparent_ = transparent; }

private:
    const MaterialProperty* find(std::string_view name) const;
    void set(std::string_view name, MaterialProperty::Kind kind, const glm::vec4& value);

    std::string shader_;
    std::shared_ptr<Texture> mainTexture_;
    std::vector<MaterialProperty> properties_; // few per material: a list beats a map
    bool transparent_ = false;
};

} // namespace engine
