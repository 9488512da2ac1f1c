/*
 * Caches a world shape and box for each registered collider, answers ray and solid queries from
 * them, and turns overlaps with triggers into enter, stay and exit callbacks. A collider owns a
 * slot in entries_, and the grid, the moved and dirty lists and the pairs refer to it by that
 * number. Queries and the physics step begin with refresh(), which rebuilds stale shapes and lists
 * their slots in moved_. The step then looks for overlaps around those slots, settles the known
 * pairs, empties the list, and only afterwards runs callbacks, which may change this state again.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

std::uint64_t chainStamp(const SceneObject& object) {
    std::uint64_t stamp = object.transform().changeStamp();
    // Parents count because moving one moves the collider too: an own stamp of 12 under a parent
    // at 15 gives 15.
    for (const SceneObject* p = object.parent(); p; p = p->parent())
        stamp = std::max(stamp, p->transform().changeStamp());
    return stamp;
}

bool onLayerMask(const SceneObject& object, int layerMask) {
    const int layer = object.layer();
    // The range test must come first, since shifting a 32-bit value by a negative count or by 32
    // and more is undefined. As unsigned, a mask of -1 has all 32 layers set.
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(layerMask) >> layer) & 1u) != 0;
}

} // namespace

PhysicsWorld& PhysicsWorld::of(World& world) {
    if (auto* physics = world.system<PhysicsWorld>()) return *physics;
    return world.addSystem<PhysicsWorld>();
}

// --- registration ---

void PhysicsWorld::add(Collider& collider) {
    if (collider.physics_ == this && collider.slot_ >= 0) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    entries_[slot] = Entry{};
    entries_[slot].collider = &collider;
    // Slots are reused and so say nothing about age; the serial grows with each registration and
    // gives findOverlaps() a stable order.
    entries_[slot].serial = ++nextSerial_;
    collider.forgetPath(); // the way it went while it took no part
    collider.physics_ = this;
    collider.slot_ = slot;
    rebuild(slot);
}

void PhysicsWorld::remove(Collider& collider) {
    const int slot = collider.slot_;
    if (collider.physics_ != this || slot < 0) return;
    collider.slot_ = -1;
    entries_[slot].collider = nullptr;
    grid_.remove(slot);
    freeSlots_.push_back(slot);
    for (Pair& p : pairs_) {
        if (p.alive && (p.trigger == slot || p.other == slot)) {
            // The pair ends without an Exit event. It stays in pairs_ as dead, so the positions in
            // pairIndex_ remain right, but its key goes at once because the freed slot may soon
            // belong to another collider.
            p.alive = false;
            pairIndex_.erase(pairKey(p.trigger, p.other));
            pairsRemoved_ = true;
        }
    }
}

void PhysicsWorld::markChanged(Collider& collider) {
    if (collider.physics_ != this || collider.slot_ < 0 || entries_[collider.slot_].dirty) return;
    entries_[collider.slot_].dirty = true;
    dirty_.push_back(collider.slot_);
}

// --- keeping shapes current ---

// Game code moves objects through their transforms at any time; the transforms' change stamps tell
// which cached shapes are stale, and when nothing moved at all a query costs nothing extra.
void PhysicsWorld::refresh() {
    const std::uint64_t latest = Transform::latestChangeStamp();
    if (latest == refreshedAt_ && dirty_.empty()) return;
    if (latest != refreshedAt_) {
        for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
            Entry& e = entries_[slot];
            if (e.collider && chainStamp(e.collider->object()) > e.stamp) rebuild(slot);
        }
    }
    for (int slot : dirty_) {
        // A listed slot may have been emptied, reused or already rebuilt by the loop above, so the
        // entry itself decides.
        if (entries_[slot].collider && entries_[slot].dirty) rebuild(slot);
    }
    dirty_.clear();
    refreshedAt_ = latest;
}

void PhysicsWorld::rebuild(int slot) {
    Entry& e = entries_[slot];
    e.shape = e.collider->worldShape();
    e.box = e.shape.bounds();
    // The newest stamp of all, not the object's own: the shape just built includes every change up
    // to now, so only a later stamp makes it stale.
    e.stamp = Transform::latestChangeStamp();
    e.dirty = false;
    grid_.update(slot, e.box);
    if (!e.moved) {
        e.moved = true;
        moved_.push_back(slot);
    }
}

template <class Visit>
void PhysicsWorld::visitNear(const Aabb& bounds, Visit&& visit) {
    const std::uint32_t mark = ++queryMark_;
    grid_.query(bounds, [&](int slot) {
        Entry& e = entries_[slot];
        // The grid can report a slot once per cell it touches; the mark lets each query handle it
        // a single time.
        if (e.mark == mark || !e.collider) return;
        e.mark = mark;
        if (e.box.overlaps(bounds)) visit(slot, e);
    });
}

// --- queries ---

std::optional<RayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask) {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected along with a zero direction or a
    // negative distance.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return std::nullopt;
    refresh();
    const glm::vec3 d = direction / length;
    Aabb reach{glm::vec3(-std::numeric_limits<float>::infinity()), glm::vec3(std::numeric_limits<float>::infinity())};
    if (std::isfinite(maxDistance)) {
        const glm::vec3 end = origin + d * maxDistance;
        reach = {glm::min(origin, end), glm::max(origin, end)};
    }
    std::optional<RayHit> best;
    visitNear(reach, [&](int, Entry& e) {
        Collider& c = *e.collider;
        if (c.isTrigger() || !onLayerMask(c.object(), layerMask) || !c.takesPart()) return;
        // Intersecting relative to the origin keeps the numbers small, so float precision holds up
        // far from the world's centre.
        auto hit = intersectRay(e.shape.relativeTo(origin), d);
        if (!hit || hit->distance > maxDistance || (best && hit->distance >= best->distance)) return;
        best = RayHit{&c, origin + d * hit->distance, hit->normal, hit->distance};
    });
    return best;
}

// Appends to out without clearing it; the caller empties the list between uses.
void PhysicsWorld::collectSolids(const Aabb& bounds, const Collider* except, std::vector<Solid>& out, int layerMask) {
    refresh();
    visitNear(bounds, [&](int, Entry& e) {
        Collider& c = *e.collider;
        if (&c == except || c.isTrigger() || !c.takesPart() || !onLayerMask(c.object(), layerMask)) return;
        out.push_back({&c, e.shape, e.box});
    });
}

// --- trigger events ---

std::uint64_t PhysicsWorld::pairKey(int first, int second) {
    // Ordering the slots gives a pair one key whichever side is found first: (7, 3) and (3, 7)
    // both give 3 in the high half and 7 in the low.
    const auto lo = static_cast<std::uint32_t>(std::min(first, second));
    const auto hi = static_cast<std::uint32_t>(std::max(first, second));
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

void PhysicsWorld::onPhysicsStep(World&) {
    refresh();
    ++step_;
    findOverlaps();
    collectEvents();
    for (int slot : moved_) {
        Entry& e = entries_[slot];
        e.moved = false;
        if (e.collider) e.collider->forgetPath();
    }
    // Emptied before any callback runs, so colliders that callbacks add or that get rebuilt
    // meanwhile are listed for the next step.
    moved_.clear();
    // Callbacks may add, hide or destroy colliders: deliver from a snapshot of this step's events.
    std::vector<Event> events = std::move(events_);
    events_.clear();
    for (const Event& event : events) deliver(event);
    if (events_.empty()) events_ = std::move(events); // keep the capacity
    events_.clear();
}

// Only shapes that moved (or appeared, or changed) since the last step can begin or end an overlap;
// every other overlap simply lasts.
void PhysicsWorld::findOverlaps() {
    const std::size_t known = pairs_.size();
    for (int slot : moved_) {
        Entry& e = entries_[slot];
        if (!e.collider || !e.collider->takesPart()) continue;
        const glm::vec3 centre = e.shape.center;
        const Shape mine = e.shape.relativeTo(centre);
        const bool mineIsTrigger = e.collider->isTrigger();
        const SceneObject* myObject = &e.collider->object();
        path_.clear();
        e.collider->pathSinceLastStep(path_);
        Aabb reach = e.box;
        for (Shape& s : path_) {
            // Takes the bounds while the shape is still in world coordinates; the next line makes
            // it relative to centre.
            reach = reach.merged(s.bounds());
            s = s.relativeTo(centre);
        }
        visitNear(reach, [&](int other, Entry& o) {
            if (other == slot || (!mineIsTrigger && !o.collider->isTrigger())) return;
            if (&o.collider->object() == myObject || !o.collider->takesPart()) return;
            const Shape theirs = o.shape.relativeTo(centre);
            // The search covered the whole path, so a neighbour found may be away from the present
            // box; then only the path shapes can touch it.
            bool touching = o.box.overlaps(e.box) && overlap(mine, theirs);
            for (std::size_t i = 0; i < path_.size() && !touching; ++i) touching = overlap(path_[i], theirs);
            if (touching) touch(slot, other);
        });
    }
    // The grid's visiting order is no order to report in.
    std::sort(pairs_.begin() + static_cast<std::ptrdiff_t>(known), pairs_.end(), [&](const Pair& x, const Pair& y) {
        const auto kx = std::pair(entries_[x.trigger].serial, entries_[x.other].serial);
        const auto ky = std::pair(entries_[y.trigger].serial, entries_[y.other].serial);
        return kx < ky;
    });
    // Sorting moved the new pairs, so the positions touch() stored for them are renewed. Older
    // pairs kept theirs.
    for (std::size_t i = known; i < pairs_.size(); ++i) {
        pairIndex_[pairKey(pairs_[i].trigger, pairs_[i].other)] = static_cast<int>(i);
    }
}

void PhysicsWorld::touch(int first, int second) {
    const std::uint64_t key = pairKey(first, second);
    auto it = pairIndex_.find(key);
    if (it != pairIndex_.end()) {
        pairs_[it->second].seenStep = step_;
        return;
    }
    const bool firstIsTrigger = entries_[first].collider->isTrigger();
    pairIndex_.emplace(key, static_cast<int>(pairs_.size()));
    pairs_.push_back(Pair{firstIsTrigger ? first : second, firstIsTrigger ? second : first, step_});
}

void PhysicsWorld::collectEvents() {
    for (Pair& p : pairs_) {
        // A dead pair's key is already erased and may now belong to a new pair on the same slots,
        // so it must not be erased again.
        if (!p.alive) continue;
        Collider* trigger = entries_[p.trigger].collider;
        Collider* other = entries_[p.other].collider;
        if (!trigger || !other || !trigger->takesPart() || !other->takesPart()) {
            p.alive = false;
            pairIndex_.erase(pairKey(p.trigger, p.other));
            pairsRemoved_ = true;
            continue;
        }
        // A pair is only retested when one side moved. Last seen in step 7, it still gives Stay in
        // step 8 if neither moved; if one moves in step 9 and touch() does not renew it, it gives
        // Exit.
        const bool rechecked = entries_[p.trigger].moved || entries_[p.other].moved;
        if (rechecked && p.seenStep != step_) {
            events_.push_back({EventKind::Exit, trigger, other});
            p.alive = false;
            pairIndex_.erase(pairKey(p.trigger, p.other));
            pairsRemoved_ = true;
        } else {
            events_.push_back({p.fresh ? EventKind::Enter : EventKind::Stay, trigger, other});
            p.fresh = false;
        }
    }
    compactPairs();
}

void PhysicsWorld::compactPairs() {
    if (!pairsRemoved_) return;
    std::erase_if(pairs_, [](const Pair& p) { return !p.alive; });
    // Survivors keep their order but slide down over the erased pairs, so their stored positions
    // are written anew.
    for (int i = 0; i < static_cast<int>(pairs_.size()); ++i)
        pairIndex_[pairKey(pairs_[i].trigger, pairs_[i].other)] = i;
    pairsRemoved_ = false;
}

// Both objects hear of the event, the trigger's first; if its callbacks take either collider out,
// the other object is not told.
void PhysicsWorld::deliver(const Event& event) {
    deliverTo(*event.trigger, *event.other, event.kind);
    deliverTo(*event.other, *event.trigger, event.kind);
}

void PhysicsWorld::deliverTo(Collider& receiver, Collider& about, EventKind kind) {
    const auto& components = receiver.object().components();
    // By index: a callback may add components to the object.
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Asked again before each component, because the previous callback may have disabled or
        // hidden either collider, which ends the delivery.
        if (!receiver.takesPart() || !about.takesPart()) return;
        Component& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        switch (kind) {
        case EventKind::Enter: c.onTriggerEnter(about); break;
        case EventKind::Stay: c.onTriggerStay(about); break;
        case EventKind::Exit: c.onTriggerExit(about); break;
        }
    }
}

} // namespace engine
