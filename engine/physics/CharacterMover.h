#pragma once
// Moves a character's upright capsule through the solid colliders: move(delta) goes as far as it
// can, slides along what it meets, climbs steps up to stepHeight and reports what it touched.
// Grounded means the last move touched below: a floor no steeper than slopeLimit degrees. An edge the
// round bottom can stand on counts as such a floor, so the highest face climbed is stepHeight +
// radius x (1 - cos slopeLimit) (0.3 + 0.146 with the usual 0.3, 0.5 and 45).
//
// The capsule: radius (usually 0.5), height (full length, caps included, usually 2) and centre, in
// world units around the object's position; it stays upright and ignores the object's rotation and
// scale. A height below two radii (a rolling character sets 0) leaves the smallest capsule the radius
// allows, a sphere of that radius around the centre. The mover is itself the character's collider
// (solid, never a trigger): rays hit it, trigger volumes report it, and the events a trigger sends
// about the character carry this component as the collider.
//
// Moves are cut into pieces no longer than 0.9 radius, so the capsule's core never crosses a surface
// in one piece and nothing thin is tunnelled through, at any speed. Each piece stops at the first
// contact (found by bisection to 1/4096 of the piece) and goes on along the surface touched. The
// capsule after every piece is kept until the next physics step, so trigger volumes (coins) passed
// between two steps report the character as well: at 60 units per second a step can see two frames'
// moves, two units, more than a coin and a thin capsule together span.
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFlags.h"
#include "engine/physics/PhysicsWorld.h"

#include <vector>

namespace engine {

class CharacterMover : public Collider {
public:
    CharacterMover();

    // A delta that is not finite moves nothing (it still pushes the capsule out of what it sinks into).
    // A move of nothing keeps touching what the last move touched: a character standing still stays
    // grounded.
    CollisionFlags move(const glm::vec3& delta);
    bool isGrounded() const { return flags_.below; }
    const CollisionFlags& collisionFlags() const { return flags_; }

    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    float stepHeight() const { return stepHeight_; }
    void setStepHeight(float height);
    float slopeLimit() const { return slopeLimit_; }
    void setSlopeLimit(float degrees);
    // The layers whose solids the capsule meets (all by default); rays still hit what it passes through.
    int collisionMask() const { return collisionMask_; }
    void setCollisionMask(int layerMask) { collisionMask_ = layerMask; }

    Shape worldShape() const override;
    void pathSinceLastStep(std::vector<Shape>& out) const override;
    void forgetPath() override { path_.clear(); }

    // A move needing more pieces than this is cut short (a huge delta with a tiny radius).
    static constexpr int kMaxPieces = 1024;
    static constexpr std::size_t kMaxPathShapes = 512;

private:
    float halfSegment() const;
    Shape capsuleAt(const glm::vec3& center) const;
    void recordPath(const glm::vec3& centre);
    glm::vec3 slide(glm::vec3 p, const glm::vec3& delta, CollisionFlags& flags);
    void advance(glm::vec3& p, glm::vec3 d, CollisionFlags& flags);
    bool penetrates(const glm::vec3& p) const;
    Aabb boundsAt(const glm::vec3& p) const;
    void classify(const glm::vec3& normal, CollisionFlags& flags) const;
    glm::vec3 deflect(const glm::vec3& motion, const glm::vec3& normal) const;
    void resolve(glm::vec3& p, CollisionFlags& flags);
    glm::vec3 stepUp(const glm::vec3& p, const glm::vec3& delta, CollisionFlags& flags);

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepHeight_ = 0.3f;
    float slopeLimit_ = 45.0f;
    int collisionMask_ = -1;
    CollisionFlags flags_;
    std::vector<PhysicsWorld::Solid> solids_; // near the current move, relative to its start
    std::vector<Shape> path_;                 // the capsule after each piece since the last step
};

} // namespace engine
