#include "game/scenes/DeathStars.h"

#include "engine/core/World.h"
#include "game/look/FX_Die.h"
#include "game/look/ModelLibrary.h"

#include <cmath>
#include <numbers>

namespace game {

void buildDeathStars(engine::World& world, engine::SceneObject& dieEffect) {
    constexpr int kStars = 5;
    constexpr float kRadius = 0.4f, kSize = 0.14f, kAbove = 1.1f; // world units
    // The effect is scaled to its size; the ring is laid out in world units under it.
    const float unit = 1.0f / dieEffect.transform().localScale().y;
    engine::SceneObject& ring = world.createObject("DeathStars", &dieEffect);
    ring.transform().setLocalPosition({0, kAbove * unit, 0});
    ring.addComponent<FX_Die>().rotation = {0, 200, 0};
    for (int i = 0; i < kStars; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kStars;
        engine::SceneObject& star = world.createObject("Star", &ring);
        star.transform().setLocalPosition(glm::vec3(std::cos(a), 0, std::sin(a)) * kRadius * unit);
        star.transform().setLocalScale(glm::vec3(kSize * unit));
        models(world).draw(star, "effects/death-star");
        star.transform().setLocalEulerAngles({45, 45, 0}); // a diamond from every side
    }
}

} // namespace game
