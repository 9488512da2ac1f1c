/*
 * Makes the materials of the curved world and the boxes drawn with them. Plain colours go through
 * a cache, so equal colours share one material, while textured materials are new on each call.
 * Both kinds are also entered in one palette, which curvedMaterials() exposes. The cache and the
 * palette are plain statics without a lock, so materials must be made on one thread at a time.
 */
#include "game/look/Blocks.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <map>
#include <tuple>

namespace game::blocks {

namespace {

using ColorKey = std::tuple<float, float, float, float, bool>;

std::vector<std::shared_ptr<engine::Material>>& palette() {
    static std::vector<std::shared_ptr<engine::Material>> made;
    return made;
}

// The key is the exact float values plus the transparent flag: the same colour solid and
// transparent gives two materials, and so do colours differing in the last bit. The material is
// shared, so changing it later changes everything drawn in that colour.
std::shared_ptr<engine::Material> cached(const glm::vec4& color, bool transparent) {
    static std::map<ColorKey, std::shared_ptr<engine::Material>> materials;
    // The index operator inserts a null pointer for a new key, which the test below takes as "not
    // made yet".
    auto& m = materials[{color.r, color.g, color.b, color.a, transparent}];
    if (!m) {
        m = std::make_shared<engine::Material>("curved");
        m->setColor("_Tint", color);
        m->setTransparent(transparent);
        palette().push_back(m);
    }
    return m;
}

const std::shared_ptr<engine::Mesh>& cubeMesh() {
    static const auto mesh = std::make_shared<engine::Mesh>(engine::primitives::box());
    return mesh;
}

} // namespace

std::shared_ptr<engine::Material> material(const glm::vec4& color) { return cached(color, false); }
std::shared_ptr<engine::Material> transparentMaterial(const glm::vec4& color) { return cached(color, true); }
// Skips the cache, and the palette keeps what it makes, so call it once per picture and keep the
// result; a call per frame would grow the palette without end.
std::shared_ptr<engine::Material> texturedMaterial(std::shared_ptr<engine::Texture> picture, const glm::vec4& color,
                                                   bool transparent) {
    auto m = std::make_shared<engine::Material>("curved");
    m->setColor("_Tint", color);
    m->setMainTexture(std::move(picture));
    m->setTransparent(transparent);
    palette().push_back(m);
    return m;
}

// This is the live list: making another material may reallocate it, so don't hold iterators into
// it across such a call.
const std::vector<std::shared_ptr<engine::Material>>& curvedMaterials() { return palette(); }

engine::SceneObject& box(engine::World& world, std::string name, engine::SceneObject* parent, const glm::vec3& position,
                         const glm::vec3& size, const glm::vec4& color) {
    engine::SceneObject& object = world.createObject(std::move(name), parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(size);
    object.addComponent<engine::MeshRenderer>(cubeMesh(), material(color));
    return object;
}

engine::SceneObject& solid(engine::World& world, std::string name, std::string_view tag, const glm::vec3& position,
                           const glm::vec3& size, const glm::vec4& color) {
    engine::SceneObject& object = box(world, std::move(name), nullptr, position, size, color);
    object.setTag(std::string(tag));
    object.addComponent<engine::BoxCollider>();
    return object;
}

} // namespace game::blocks
