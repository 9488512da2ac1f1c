#pragma once
// On every obstacle segment: at creation shows one of the segment's coin arrangements and, one time
// in three, one of its power-ups; every frame shows the row of coins at flight height while the
// runner flies and is far enough away, and hides it everywhere once the flight ends.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class ObRandom : public engine::Component {
public:
    // --- wired by the segment template; children of the segment, normally hidden ---
    std::vector<engine::SceneObject*> coinLine; // exactly one is shown; at least one
    std::vector<engine::SceneObject*> powerUp;  // at most one is shown; may be empty
    engine::SceneObject* airCoin = nullptr;     // coins at flight height

    // --- found at creation ---
    engine::Transform* tPlayer = nullptr;

    static constexpr float kAirCoinsFrom = 28;
    static constexpr float kAirCoinsUntil = 200;

    void onCreate() override;
    void onFrame() override;

private:
    float distanceToPlayer() const;

    engine::Ref<engine::SceneObject> player_;
};

} // namespace game
