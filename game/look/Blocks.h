#pragma once
// The world's materials, one shared per colour, so every block and model part of a colour is drawn
// in one go; and plain coloured boxes (the engine's unit box) for test tracks and fixtures, solid
// ones with a box collider. The materials use the curving shader, so whatever is drawn with them
// bends with the world; every one made so far is in curvedMaterials(), which the world-bending
// driver of the run follows.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Mesh;
class SceneObject;
class Texture;
class World;
} // namespace engine

namespace game::blocks {

std::shared_ptr<engine::Material> material(const glm::vec4& color);
std::shared_ptr<engine::Material> transparentMaterial(const glm::vec4& color);
// A new material drawing that picture tinted by `color` (a skin, a soft shadow); one per call.
// Transparent ones are drawn after the solid ones, blended.
std::shared_ptr<engine::Material> texturedMaterial(std::shared_ptr<engine::Texture> picture, const glm::vec4& color,
                                                   bool transparent = false);
// Every material above, in the order made; it only grows (the materials live as long as the program).
const std::vector<std::shared_ptr<engine::Material>>& curvedMaterials();

// A unit box scaled to `size`, drawn only (no collider). Position is local to the parent.
engine::SceneObject& box(engine::World& world, std::string name, engine::SceneObject* parent, const glm::vec3& position,
                         const glm::vec3& size, const glm::vec4& color);
// A drawn box with a box collider of the same size, tagged.
engine::SceneObject& solid(engine::World& world, std::string name, std::string_view tag, const glm::vec3& position,
                           const glm::vec3& size, const glm::vec4& color);

} // namespace game::blocks
