// The effect helpers, headless: FX_Die spins at its rate about its own axes in game time, and
// DestroyEffect removes its object when its time is up.
#include "tests/game/run/RunTestWorld.h"

#include "game/look/DestroyEffect.h"
#include "game/look/FX_Die.h"

namespace game {
namespace {

using testing::RunTestWorld;

TEST(FX_Die, SpinsAtItsRateAboutEachOwnAxisAndStandsStillWhilePaused) {
    const glm::vec3 rates[] = {{90, 0, 0}, {0, 120, 0}, {0, 0, -45}};
    for (const glm::vec3& rate : rates) {
        RunTestWorld t;
        t.startRun();
        engine::SceneObject& parent = t.world.createObject("Tilted");
        parent.transform().setEulerAngles({0, 0, 30}); // its own axes, not the world's
        engine::SceneObject& spun = t.world.createObject("Spun", &parent);
        spun.addComponent<FX_Die>().rotation = rate;
        t.seconds(0.5f);
        const glm::quat expected = engine::Transform::fromEuler(rate * 0.5f);
        EXPECT_NEAR(std::abs(glm::dot(spun.transform().localRotation(), expected)), 1, 1e-4f);
        const glm::quat held = spun.transform().localRotation();
        t.run().isPause();
        t.seconds(0.5f);
        EXPECT_EQ(spun.transform().localRotation(), held);
    }
}

// Makes one effect in its first frame step, as a component showing an effect would.
class Spawner : public engine::Component {
public:
    float lifetime = 0;
    engine::Ref<engine::SceneObject> made;

    void onFrame() override {
        if (made || spawned_) return;
        spawned_ = true;
        world().batch([this] {
            engine::SceneObject& effect = world().createObject("Effect");
            effect.addComponent<DestroyEffect>().time = lifetime;
            made = &effect;
        });
    }

private:
    bool spawned_ = false;
};

TEST(DestroyEffect, RemovesItsObjectWhenItsTimeIsUp) {
    struct Case {
        float time;
        int framesAlive; // frames after the one it was made in
    } cases[] = {{0, 0}, {0.5f, 28}, {1, 58}};
    for (const Case& k : cases) {
        RunTestWorld t;
        t.startRun();
        auto& spawner = t.world.createObject("Spawner").addComponent<Spawner>();
        spawner.lifetime = k.time;
        t.frames(1);
        ASSERT_EQ(spawner.made.get() != nullptr, k.time > 0) << "time " << k.time;
        t.frames(k.framesAlive);
        EXPECT_EQ(spawner.made.get() != nullptr, k.time > 0) << "time " << k.time;
        t.frames(3);
        EXPECT_FALSE(spawner.made) << "time " << k.time;
    }
}

} // namespace
} // namespace game
