/*
 * Keeps a material's named properties in a list searched by exact name. The public setters funnel
 * into one that overwrites or appends, so a name occurs at most once; the getters share one lookup
 * and return the fallback when it finds nothing.
 */
#include "engine/render/Material.h"

namespace engine {

const MaterialProperty* Material::find(std::string_view name) const {
    for (const MaterialProperty& p : properties_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

void Material::set(std::string_view name, MaterialProperty::Kind kind, const glm::vec4& value) {
    for (MaterialProperty& p : properties_) {
        if (p.name == name) {
            // The latest setter decides the kind as well: a float set again as a colour becomes a
            // colour.
            p.kind = kind;
            p.value = value;
            return;
        }
    }
    properties_.push_back({std::string(name), kind, value});
}

void Material::setFloat(std::string_view name, float value) {
    set(name, MaterialProperty::Kind::Float, glm::vec4(value, 0, 0, 0));
}
void Material::setVector(std::string_view name, const glm::vec4& value) {
    set(name, MaterialProperty::Kind::Vector, value);
}
void Material::setColor(std::string_view name, const glm::vec4& value) {
    set(name, MaterialProperty::Kind::Color, value);
}

// The kind is not checked: a vector (3, 4, 5, 6) read as a float gives 3.
float Material::getFloat(std::string_view name, float fallback) const {
    const MaterialProperty* p = find(name);
    return p ? p->value.x : fallback;
}
glm::vec4 Material::getVector(std::string_view name, const glm::vec4& fallback) const {
    const MaterialProperty* p = find(name);
    return p ? p->value : fallback;
}
glm::vec4 Material::getColor(std::string_view name, const glm::vec4& fallback) const {
    const MaterialProperty* p = find(name);
    return p ? p->value : fallback;
}

} // namespace engine
