// Ray casts and physics steps on a stretch of track far from the origin, laid out like the run
// scene: floors, obstacles in three lanes, rows of coins, trigger volumes.
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

constexpr float kStart = -95000.0f;

struct EnterCounter : Component {
    int enters = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
};

template <class T>
T& addCollider(World& world, const glm::vec3& position) {
    SceneObject& o = world.createObject("c");
    o.transform().setPosition(position);
    return o.addComponent<T>();
}

// 400 solid colliders over 400 units: 24 floor boxes, obstacles every 4 units in the outer lanes (the
// middle lane stays free for the runner), side posts; plus `coins` trigger spheres in rows over the
// three lanes.
void buildTrack(World& world, int coins, std::vector<SceneObject*>* coinObjects = nullptr) {
    int solids = 0;
    for (int i = 0; i < 24; ++i, ++solids) {
        addCollider<BoxCollider>(world, {0, -0.5f, kStart + 16.85f * i}).setSize({6, 1, 16.85f});
    }
    for (int i = 0; solids < 400; ++i) {
        const float z = kStart + 10 + 4.0f * (i / 2);
        if (i % 2 == 0) {
            addCollider<BoxCollider>(world, {i / 2 % 2 == 0 ? -2.0f : 2.0f, 0.5f, z}).setSize({1.5f, 1, 0.5f});
        } else {
            auto& post = addCollider<CapsuleCollider>(world, {3.5f, 1, z});
            post.setRadius(0.3f);
        }
        ++solids;
    }
    for (int i = 0; i < coins; ++i) {
        auto& coin = addCollider<SphereCollider>(world, {-2.0f + 2.0f * (i % 3), 1, kStart + 5 + 1.2f * (i / 3)});
        coin.setRadius(0.4f);
        coin.setTrigger(true);
        if (coinObjects) coinObjects->push_back(&coin.object());
    }
}

// The runner's rays: 0.25 sideways, 0.7 down, 0.5 ahead, from points all along the track.
void RaycastAmong400Colliders(benchmark::State& state) {
    World world;
    buildTrack(world, 0);
    PhysicsWorld& physics = PhysicsWorld::of(world);
    const glm::vec3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}};
    const float lengths[] = {0.25f, 0.25f, 0.7f, 0.5f};
    int i = 0, hits = 0;
    for (auto _ : state) {
        const glm::vec3 origin(-2.0f + 2.0f * (i % 3), 0.6f, kStart + 0.37f * (i % 1000));
        auto hit = physics.raycast(origin, directions[i % 4], lengths[i % 4]);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
        ++i;
    }
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(i);
}
BENCHMARK(RaycastAmong400Colliders)->Unit(benchmark::kNanosecond);

// A 50-unit ray along the track (many cells).
void LongRaycastAmong400Colliders(benchmark::State& state) {
    World world;
    buildTrack(world, 0);
    PhysicsWorld& physics = PhysicsWorld::of(world);
    int i = 0;
    for (auto _ : state) {
        const glm::vec3 origin(0.3f, 0.6f, kStart + 0.37f * (i++ % 1000));
        benchmark::DoNotOptimize(physics.raycast(origin, {0, 0, 1}, 50));
    }
}
BENCHMARK(LongRaycastAmong400Colliders)->Unit(benchmark::kNanosecond);

// One physics step: the character runs 1 unit (60 units/s at 1/60 s) along the floor through rows
// of coins, then the trigger events of the step. range(0): 1 when every coin also moves each step
// (the worst case: nothing can be carried over from the last step).
void PhysicsStep300TriggersOneCharacter(benchmark::State& state) {
    World world;
    std::vector<SceneObject*> coins;
    buildTrack(world, 300, &coins);
    SceneObject& player = world.createObject("player");
    player.transform().setPosition({0, 0.26f, kStart});
    auto& mover = player.addComponent<CharacterMover>();
    mover.setRadius(0.15f); // as the runner has it
    mover.setCenter({0, 0.5f, 0});
    mover.setHeight(1.5f);
    auto& counter = player.addComponent<EnterCounter>();
    PhysicsWorld& physics = PhysicsWorld::of(world);
    const bool coinsMove = state.range(0) == 1;
    float wobble = 0;
    int runs = 0;
    for (auto _ : state) {
        if (coinsMove) {
            wobble = wobble == 0 ? 0.01f : 0;
            for (SceneObject* coin : coins) {
                glm::vec3 p = coin->transform().localPosition();
                p.y = 1 + wobble;
                coin->transform().setLocalPosition(p);
            }
        }
        mover.move({0, -0.1f, 1});
        physics.onPhysicsStep(world);
        runs += mover.collisionFlags().below ? 0 : 1;
        if (player.transform().position().z > kStart + 120) player.transform().setPosition({0, 0.26f, kStart});
    }
    state.counters["airborne_steps"] = runs;
    state.counters["coins_per_step"] = static_cast<double>(counter.enters) / static_cast<double>(state.iterations());
}
BENCHMARK(PhysicsStep300TriggersOneCharacter)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
