#pragma once
// Which sides of the character's capsule a move touched.
namespace engine {

struct CollisionFlags {
    bool sides = false;
    bool above = false;
    bool below = false;

    bool none() const { return !sides && !above && !below; }
    CollisionFlags& operator|=(const CollisionFlags& other) {
        sides = sides || other.sides;
        above = above || other.above;
        below = below || other.below;
        return *this;
    }
};

} // namespace engine
