#pragma once
// The physics service of a World: keeps every taking-part collider in a broad-phase grid, answers ray
// casts and solid-shape queries, and in each physics step reports trigger overlaps. The first collider
// enabled adds it (PhysicsWorld::of); a scene may add it first with world.addSystem<PhysicsWorld>().
//
// Trigger events: a pair overlaps when at least one side is a trigger, both take part and they sit on
// different objects. Each step reports, pair by pair in the order the overlaps began (those beginning
// in the same step in the order their triggers, then the others, were enabled), enter (the step
// it begins), stay (every later step) or exit (the first step it no longer overlaps), to the
// components of the trigger's object and then of the other's, each getting the other collider. An
// overlap ends silently, on both sides, when a side stops taking part (hidden, disabled, being
// destroyed); a callback that hides or destroys an object stops every later event of that step to or
// about it. Components that are disabled get no events. A character mover meets the triggers along
// the way it moved since the last step, not only where it stands (see CharacterMover).
#include "engine/core/System.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/Shape.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class World;

class PhysicsWorld : public System {
public:
    // Every layer but layer 2, the layer ray casts leave out by default.
    static constexpr int kDefaultRaycastMask = -5;

    // The world's physics service, added on first use.
    static PhysicsWorld& of(World& world);

    // The nearest non-trigger collider on a layer in `layerMask` whose surface the ray enters within
    // maxDistance; a ray starting inside a collider passes through it. A zero direction hits nothing.
    std::optional<RayHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  int layerMask = kDefaultRaycastMask);

    struct Solid {
        Collider* collider;
        Shape shape;
        Aabb box;
    };
    // Solid (non-trigger) colliders on a layer in `layerMask` (all by default) whose bounds touch
    // `bounds`, with their current shapes.
    void collectSolids(const Aabb& bounds, const Collider* except, std::vector<Solid>& out, int layerMask = -1);

    void onPhysicsStep(World&) override;

    std::size_t colliderCount() const { return entries_.size() - freeSlots_.size(); }

    // Used by Collider.
    void add(Collider& collider);
    void remove(Collider& collider);
    void markChanged(Collider& collider);

private:
    struct Entry {
        Collider* collider = nullptr;
        Shape shape;
        Aabb box;
        std::uint64_t stamp = 0;  // transform change count when the shape was built
        std::uint32_t mark = 0;   // last query that visited it
        std::uint64_t serial = 0; // order of enabling
        bool moved = false;       // shape rebuilt since the last trigger step
        bool dirty = false;       // a setting of the shape changed
    };
    struct Pair {
        int trigger;
        int other;
        std::uint64_t seenStep;
        bool fresh = true;
        bool alive = true;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        Collider* trigger;
        Collider* other;
    };

    void refresh();
    void rebuild(int slot);
    template <class Visit>
    void visitNear(const Aabb& bounds, Visit&& visit);
    void findOverlaps();
    void touch(int first, int second);
    void collectEvents();
    void compactPairs();
    static void deliver(const Event& event);
    static void deliverTo(Collider& receiver, Collider& about, EventKind kind);
    static std::uint64_t pairKey(int first, int second);

    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    std::vector<int> dirty_;
    std::vector<int> moved_;
    BroadPhaseGrid grid_;
    std::uint64_t refreshedAt_ = 0;
    std::uint32_t queryMark_ = 0;
    std::uint64_t nextSerial_ = 0;

    std::vector<Pair> pairs_;
    std::unordered_map<std::uint64_t, int> pairIndex_;
    bool pairsRemoved_ = false;
    std::uint64_t step_ = 0;
    std::vector<Event> events_;
    std::vector<Shape> path_;
};

} // namespace engine
