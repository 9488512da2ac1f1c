#include "engine/physics/CharacterMover.h"

#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kMinRadius = 1e-3f;

float along(const glm::vec3& moved, const glm::vec3& delta) {
    const glm::vec2 flat(delta.x, delta.z);
    const float length = glm::length(flat);
    return length > 0 ? glm::dot(glm::vec2(moved.x, moved.z), flat) / length : 0.0f;
}

} // namespace

CharacterMover::CharacterMover() { canBeTrigger_ = false; }

void CharacterMover::setRadius(float radius) {
    radius = std::max(kMinRadius, std::abs(radius));
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

// The runner sets its height every frame; only a real change rebuilds the shape.
void CharacterMover::setHeight(float height) {
    height = std::abs(height);
    if (height_ == height) return;
    height_ = height;
    shapeChanged();
}

void CharacterMover::setStepHeight(float height) { stepHeight_ = std::max(0.0f, height); }
void CharacterMover::setSlopeLimit(float degrees) { slopeLimit_ = std::clamp(degrees, 0.0f, 90.0f); }

float CharacterMover::halfSegment() const { return std::max(0.0f, 0.5f * height_ - radius_); }

Shape CharacterMover::capsuleAt(const glm::vec3& c) const {
    const glm::vec3 half(0.0f, halfSegment(), 0.0f);
    return Shape::capsule(c - half, c + half, radius_);
}

Shape CharacterMover::worldShape() const { return capsuleAt(transform().position() + center()); }

void CharacterMover::recordPath(const glm::vec3& centre) {
    const Shape here = capsuleAt(centre);
    const bool same = !path_.empty() && path_.back().a == here.a && path_.back().b == here.b;
    if (!same && path_.size() < kMaxPathShapes) path_.push_back(here);
}

void CharacterMover::pathSinceLastStep(std::vector<Shape>& out) const {
    out.insert(out.end(), path_.begin(), path_.end());
}

CollisionFlags CharacterMover::move(const glm::vec3& requested) {
    const bool finite = std::isfinite(requested.x) && std::isfinite(requested.y) && std::isfinite(requested.z);
    const glm::vec3 delta = finite ? requested : glm::vec3(0.0f);
    const glm::vec3 start = transform().position();
    const glm::vec3 origin = start + center();
    const glm::vec3 extent(radius_, halfSegment() + radius_, radius_);
    const Aabb here{origin - extent, origin + extent};
    Aabb reach = here.merged({here.min + delta, here.max + delta});
    reach.max.y += stepHeight_;
    solids_.clear();
    PhysicsWorld::of(world()).collectSolids(reach.grown(0.1f), this, solids_, collisionMask_);
    for (auto& solid : solids_) {
        solid.shape = solid.shape.relativeTo(origin);
        solid.box = {solid.box.min - origin, solid.box.max - origin};
    }

    const bool mayStep = flags_.below && stepHeight_ > 0;
    const float piece = 0.9f * radius_;
    const float length = glm::length(delta);
    const float needed = std::ceil(length / piece);
    const int pieces = needed > kMaxPieces ? kMaxPieces : std::max(1, static_cast<int>(needed));
    // Never longer than a piece, even when that cuts the move short.
    const glm::vec3 d = needed > kMaxPieces ? delta * (piece / length) : delta / static_cast<float>(pieces);
    CollisionFlags flags;
    glm::vec3 p(0.0f); // capsule centre relative to origin
    for (int i = 0; i < pieces; ++i) {
        CollisionFlags f;
        glm::vec3 q = p;
        advance(q, d, f);
        if (f.sides && (mayStep || flags.below) && (d.x != 0 || d.z != 0)) {
            CollisionFlags stepped;
            const glm::vec3 s = stepUp(p, d, stepped);
            // The round bottom would carry it higher than the step height over an edge: not allowed.
            const bool lowEnough = s.y - p.y <= stepHeight_ + 1e-4f;
            if (stepped.below && lowEnough && along(s - p, d) > along(q - p, d) + 1e-5f) {
                q = s;
                f = stepped;
            }
        }
        p = q;
        flags |= f;
        recordPath(origin + p);
    }
    transform().setPosition(start + p);
    solids_.clear();
    // A move of nothing (a frame frozen by time scale 0) still stands on what the last move touched.
    if (delta == glm::vec3(0.0f)) flags |= flags_;
    flags_ = flags;
    return flags;
}

// Used for the step's parts, which are no longer than the step height or one piece of the move.
glm::vec3 CharacterMover::slide(glm::vec3 p, const glm::vec3& delta, CollisionFlags& flags) {
    const float needed = std::ceil(glm::length(delta) / (0.9f * radius_));
    const int pieces = std::clamp(static_cast<int>(std::min(needed, 1e6f)), 1, kMaxPieces);
    const glm::vec3 d = delta / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) advance(p, d, flags);
    return p;
}

// Up by the step height, across, then down again onto whatever is there.
glm::vec3 CharacterMover::stepUp(const glm::vec3& p, const glm::vec3& delta, CollisionFlags& flags) {
    CollisionFlags up, across, down;
    glm::vec3 q = slide(p, {0.0f, stepHeight_, 0.0f}, up);
    q = slide(q, {delta.x, 0.0f, delta.z}, across);
    q = slide(q, {0.0f, p.y - q.y + std::min(delta.y, 0.0f), 0.0f}, down);
    flags.sides = across.sides;
    flags.above = up.above || across.above;
    flags.below = across.below || down.below;
    return q;
}

// One piece (shorter than the radius): up to the first contact, then on along what was touched, at
// most three times (a corner between surfaces).
void CharacterMover::advance(glm::vec3& p, glm::vec3 d, CollisionFlags& flags) {
    resolve(p, flags);
    for (int bend = 0; bend < 3 && glm::dot(d, d) > 1e-14f; ++bend) {
        if (!penetrates(p + d)) {
            p += d;
            return;
        }
        float free = 0.0f, blocked = 1.0f;
        for (int i = 0; i < 12; ++i) {
            const float mid = 0.5f * (free + blocked);
            (penetrates(p + d * mid) ? blocked : free) = mid;
        }
        const glm::vec3 probe = p + d * blocked;
        const glm::vec3 half(0.0f, halfSegment(), 0.0f);
        glm::vec3 rest = d * (1.0f - free);
        p += d * free;
        const Aabb there = boundsAt(probe);
        for (const auto& solid : solids_) {
            if (!there.overlaps(solid.box)) continue;
            auto pen = capsulePenetration(probe - half, probe + half, radius_, solid.shape);
            if (!pen || pen->depth <= 1e-6f) continue;
            classify(pen->normal, flags);
            rest = deflect(rest, pen->normal);
        }
        d = rest;
    }
}

Aabb CharacterMover::boundsAt(const glm::vec3& p) const {
    const glm::vec3 extent(radius_, halfSegment() + radius_, radius_);
    return {p - extent, p + extent};
}

bool CharacterMover::penetrates(const glm::vec3& p) const {
    const glm::vec3 half(0.0f, halfSegment(), 0.0f);
    const Aabb here = boundsAt(p);
    for (const auto& solid : solids_) {
        if (!here.overlaps(solid.box)) continue;
        auto pen = capsulePenetration(p - half, p + half, radius_, solid.shape);
        if (pen && pen->depth > 1e-6f) return true;
    }
    return false;
}

// Surfaces no steeper than the slope limit carry the capsule (below); facing down they are above.
void CharacterMover::classify(const glm::vec3& n, CollisionFlags& flags) const {
    const float standable = std::max(std::cos(glm::radians(slopeLimit_)), 1e-3f);
    if (n.y >= standable) {
        flags.below = true;
    } else if (n.y <= -standable) {
        flags.above = true;
    } else {
        flags.sides = true;
    }
}

// The motion left after touching a surface: what runs along it. A surface too steep to stand on
// never lifts the capsule; against it only the horizontal push is taken away, so the capsule cannot
// creep up a wall or the edge of a step too high to climb.
glm::vec3 CharacterMover::deflect(const glm::vec3& motion, const glm::vec3& n) const {
    const glm::vec3 along = motion - n * std::min(0.0f, glm::dot(motion, n));
    const float standable = std::max(std::cos(glm::radians(slopeLimit_)), 1e-3f);
    const bool steep = n.y > 0 && n.y < standable;
    if (!steep || along.y <= motion.y) return along;
    const float flat = std::sqrt(n.x * n.x + n.z * n.z);
    const glm::vec3 wall(n.x / flat, 0.0f, n.z / flat);
    return motion - wall * std::min(0.0f, glm::dot(motion, wall));
}

// Pushes the capsule out of solids it already sinks into: things that moved into it, or its own
// height or centre changed. Steep surfaces push it back sideways only, as in deflect().
void CharacterMover::resolve(glm::vec3& p, CollisionFlags& flags) {
    const float standable = std::max(std::cos(glm::radians(slopeLimit_)), 1e-3f);
    const glm::vec3 half(0.0f, halfSegment(), 0.0f);
    for (int pass = 0; pass < 4; ++pass) {
        bool pushed = false;
        const Aabb here = boundsAt(p);
        for (const auto& solid : solids_) {
            if (!here.overlaps(solid.box)) continue;
            auto pen = capsulePenetration(p - half, p + half, radius_, solid.shape);
            if (!pen || pen->depth <= 1e-6f) continue;
            glm::vec3 n = pen->normal;
            float depth = pen->depth;
            classify(n, flags);
            const float flat = std::sqrt(n.x * n.x + n.z * n.z);
            if (n.y > 0 && n.y < standable && flat > 1e-4f) {
                depth /= flat;
                n = glm::vec3(n.x / flat, 0.0f, n.z / flat);
            }
            p += n * depth;
            pushed = true;
        }
        if (!pushed) break;
    }
}

} // namespace engine
