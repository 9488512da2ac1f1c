#include "game/track/LaneBot.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/run/GameControll.h"
#include "game/runner/Controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace game {

namespace {

enum class Kind { Low, High, Tall, Lava };

struct Thing {
    Kind kind;
    int lane; // 0 left, 1 middle, 2 right
    float nearZ;
    float farZ;
    float centreX;
    float halfWidth;
};

constexpr float kLaneWidth = 2;
constexpr float kCapsuleRadius = 0.15f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

int laneOf(float x) { return std::clamp(static_cast<int>(std::lround(x / kLaneWidth)) + 1, 0, 2); }

Kind kindOf(const engine::Collider& collider, const engine::Aabb& box, float ground) {
    if (collider.object().tag() == "Lava") return Kind::Lava;
    if (box.min.y > ground + 0.3f) return Kind::High;
    if (box.max.y < ground + 1.0f) return Kind::Low;
    return Kind::Tall;
}

class Plan {
public:
    Plan(engine::World& world, Controller& controller) : controller_(controller) {
        p_ = controller.transform().position();
        const float bonus = (Controller::iFly || Controller::iPlane) ? 2.0f : 1.0f;
        v_ = std::max(1.0f, 2 * Controller::speed * bonus);
        feet_ = p_.y - 0.25f;
        grounded_ = controller.controller && controller.controller->isGrounded();
        rollingLow_ = controller.controller && controller.controller->height() == 0;
        ground_ = grounded_ ? feet_ : 0.0f;
        see(world);
    }

    SwipeDirection decide() {
        if (const auto lane = laneMove(); lane != SwipeDirection::Null) return lane;
        return verticalMove();
    }

private:
    float front() const { return p_.z + kCapsuleRadius; }
    float gap(const Thing& t) const { return t.nearZ - front(); }
    bool passed(const Thing& t) const { return t.farZ < p_.z - kCapsuleRadius - 0.1f; }
    int targetLane() const { return laneOf(controller_.curPosition); }

    void see(engine::World& world) {
        const float horizon = 1.2f * v_ + 14;
        std::vector<engine::PhysicsWorld::Solid> solids;
        engine::PhysicsWorld::of(world).collectSolids(
            {{-3.2f, ground_ - 0.2f, p_.z - 3}, {3.2f, ground_ + 3, p_.z + horizon}}, controller_.controller, solids);
        for (const auto& s : solids) {
            const std::string& tag = s.collider->object().tag();
            if (tag != "Obstracles" && tag != "Lava") continue;
            const float cx = (s.box.min.x + s.box.max.x) / 2;
            if (std::abs(cx) > 2.9f) continue; // kerbs and walls
            const Thing t{kindOf(*s.collider, s.box, ground_), laneOf(cx), s.box.min.z, s.box.max.z, cx,
                          (s.box.max.x - s.box.min.x) / 2};
            if (!passed(t)) things_.push_back(t);
        }
        std::sort(things_.begin(), things_.end(), [](const Thing& a, const Thing& b) { return a.nearZ < b.nearZ; });
    }

    // --- lanes ---

    // A jump ends a roll but leaves its time running, and a roll only starts from zero: until that
    // time has been counted out (by swiping down again) a down swipe does not roll.
    bool staleRoll() const { return Controller::rollTime > 0 && !rollingLow_; }

    // In the air there is no rolling under a bar, nor jumping lava right where the runner lands.
    bool blocks(const Thing& t) const {
        if (t.kind == Kind::Tall) return true;
        if (grounded_) return t.kind == Kind::High && staleRoll();
        // Met before the runner has landed and had time to jump or roll again.
        const float ready = t.kind == Kind::High ? 0.1f * v_ + 0.8f : 0.13f * v_ + 0.65f;
        return gap(t) < v_ * secondsToLand() + ready && !clearsInFlight(t);
    }

    // Height the feet must keep above the street to get over a thing.
    static float clearance(const Thing& t) {
        switch (t.kind) {
        case Kind::Low: return 0.95f;
        case Kind::High: return 1.8f; // the front ray, 0.55 over the feet, over a board reaching 2.2
        case Kind::Lava: return 0.25f;
        case Kind::Tall: break;
        }
        return kInfinity;
    }

    // Feet height over the street after `seconds` more of the flight as it goes now.
    float feetAfter(float seconds) const {
        const float g = controller_.gravity * static_cast<float>(controller_.gPower);
        return feet_ - ground_ + controller_.moveDirection.y * seconds - 0.5f * g * seconds * seconds;
    }

    float secondsToLand() const {
        float t = 0;
        while (t < 1.5f && feetAfter(t) > 0) t += 0.01f;
        return t;
    }

    bool clearsInFlight(const Thing& t) const {
        const float need = clearance(t);
        const float from = std::max(0.0f, (t.nearZ - p_.z - kCapsuleRadius) / v_);
        const float to = std::max(0.0f, (t.farZ - p_.z + kCapsuleRadius) / v_);
        return feetAfter(from) > need && feetAfter(to) > need;
    }

    float tallGap(int lane) const {
        for (const Thing& t : things_) {
            if (t.lane == lane && blocks(t)) return gap(t);
        }
        return kInfinity;
    }

    // Free distance ahead, less a cost for every jump, roll or lava on the way: at speed, stepping
    // aside is safer than a long flight.
    float score(int lane) const {
        const float horizon = 0.5f * v_ + 6;
        const float blockedAt = exitBefore(lane, tallGap(lane));
        // A lane that must be left again is worth less than one that goes on.
        float clear = blockedAt < horizon ? blockedAt - 3 - 0.2f * v_ : horizon;
        // A block soon after a jump or roll is a trap: busy with that, the runner cannot get out. So
        // is a bar soon after a jump (no rolling in the air) and a jump soon after a bar.
        const Thing* previous = nullptr;
        for (const Thing& t : things_) {
            if (t.lane != lane || blocks(t) || gap(t) >= clear) continue;
            if (!previous && blockedAt < horizon && clear - gap(t) < 0.4f * v_ + 2) clear = gap(t);
            if (previous && tooClose(*previous, t)) {
                clear = std::min(clear, gap(*previous));
                break;
            }
            previous = &t;
        }
        float cost = 0;
        for (const Thing& t : things_) {
            if (t.lane != lane || blocks(t) || gap(t) >= clear) continue;
            cost += 1.5f + 0.12f * v_;
            // A jump ends a roll in progress, and the next roll then waits for its time to run out.
            if (t.kind != Kind::High && Controller::rollTime > 0) cost += 0.3f * v_;
        }
        return clear - cost;
    }

    // Free over [from, to] ahead (gaps from the runner's front).
    bool freeOver(int lane, float from, float to) const {
        for (const Thing& t : things_) {
            if (t.lane == lane && gap(t) < to && t.farZ - front() > from) return false;
        }
        return true;
    }

    // How far a lane blocked at `block` is worth following: to the last point where the runner can
    // still step into a neighbouring lane before the block (a lane with no way out is a dead end).
    float exitBefore(int lane, float block) const {
        if (block == kInfinity) return block;
        // Out of the block's way takes a twelfth of a second; meanwhile the new lane must be open.
        const float aside = 0.08f * v_ + 1;
        for (float at = block - aside; at > 0; at -= 0.5f) {
            for (int next : {lane - 1, lane + 1}) {
                if (next >= 0 && next <= 2 && freeOver(next, at - 0.4f, at + aside + 0.5f)) return at + aside;
            }
        }
        return 0;
    }

    bool tooClose(const Thing& first, const Thing& second) const {
        const float between = second.nearZ - first.farZ;
        if (first.kind != Kind::High && second.kind == Kind::High) return between < 0.3f * v_ + 3;
        if (first.kind == Kind::High && second.kind != Kind::High) return between < 0.15f * v_ + 1.5f;
        return false;
    }

    // Nothing in the lane beside the runner while it slides over, nor so close ahead that there would
    // be no time left to jump or roll.
    bool canEnter(int lane) const {
        const float from = p_.z - 0.8f, to = p_.z + 0.14f * v_ + 1.5f;
        for (const Thing& t : things_) {
            if (t.lane == lane && t.farZ > from && t.nearZ < to) return false;
        }
        return true;
    }

    SwipeDirection laneMove() const {
        const int lane = targetLane();
        // Hold to the choice made unless another lane is clearly better, and never turn back in the
        // middle of a slide: either way the runner would dither between lanes.
        float best = score(lane) + 2;
        const float sliding = controller_.curPosition - p_.x;
        int to = lane;
        for (int step : {-1, 1}) {
            const int next = lane + step, beyond = next + step;
            if (next < 0 || next > 2 || !canEnter(next)) continue;
            const bool trapped = tallGap(lane) < 0.15f * v_ + 2;
            if (std::abs(sliding) > 0.5f && (sliding > 0) != (step > 0) && !trapped) continue;
            float s = score(next);
            // Through the neighbour to the far lane, when the neighbour stays open long enough.
            if (beyond >= 0 && beyond <= 2 && tallGap(next) > 0.3f * v_ + 3) s = std::max(s, score(beyond) - 1);
            if (s > best) best = s, to = next;
        }
        if (to == lane) return SwipeDirection::Null;
        return to < lane ? SwipeDirection::Left : SwipeDirection::Right;
    }

    // --- jumps, rolls and drops ---

    // Things the capsule or the front ray would meet: those overlapping its lane now or its target.
    const Thing* nextInPath() const {
        for (const Thing& t : things_) {
            if (t.kind == Kind::Tall) continue;
            // Where the slide to the target lane will have taken the runner by then, at either end.
            auto overlaps = [&](float z) {
                const float x = xWhenAt(z);
                return std::abs(t.centreX - x) < t.halfWidth + kCapsuleRadius + 0.1f;
            };
            const bool here = overlaps(t.nearZ) || overlaps(t.farZ);
            if (here || t.lane == targetLane()) return &t;
        }
        return nullptr;
    }

    // The lane slide is an exponential approach at rate 9 a second (the Controller's).
    float xWhenAt(float z) const {
        const float seconds = std::max(0.0f, z - front()) / v_;
        return controller_.curPosition + (p_.x - controller_.curPosition) * std::exp(-9 * seconds);
    }

    SwipeDirection verticalMove() const {
        const Thing* t = nextInPath();
        const float latency = 2 * v_ / 60;
        const bool rolling = Controller::iRoll;
        if (grounded_ && !Controller::iJump) {
            const bool jumpNear = t && t->kind != Kind::High && gap(*t) < 0.3f * v_ + 3;
            if (staleRoll() && !jumpNear) return SwipeDirection::Duck;
            if (!t) return SwipeDirection::Null;
            if ((t->kind == Kind::Low || t->kind == Kind::Lava) && gap(*t) <= 0.5f + 0.13f * v_ + latency) {
                return SwipeDirection::Jump;
            }
            if (t->kind == Kind::High && !rolling && !staleRoll() && gap(*t) <= 0.45f + 0.05f * v_ + latency) {
                return SwipeDirection::Duck;
            }
            return SwipeDirection::Null;
        }
        // In the air: drop fast once nothing to clear is near, so the landing comes soon.
        if (!grounded_ && controller_.gPower != 5 && !Controller::iFly && !Controller::iPlane) {
            // Keep flying over or towards anything near; drop once the way ahead is clear, or at once
            // towards a bar, which no jump clears and only a roll on the ground passes.
            const bool near = t && t->kind != Kind::High && gap(*t) < 0.25f * v_ + 1.0f;
            if (!near && feet_ - ground_ > 0.9f) return SwipeDirection::Duck;
        }
        return SwipeDirection::Null;
    }

    Controller& controller_;
    glm::vec3 p_{0.0f};
    float v_ = 7;
    float feet_ = 0;
    float ground_ = 0;
    bool grounded_ = false;
    bool rollingLow_ = false; // the mover is the small ball of a roll
    std::vector<Thing> things_;
};

} // namespace

SwipeDirection LaneBot::next(engine::World& world) {
    auto* controller = world.findComponent<Controller>();
    if (!controller || Controller::iDie || GameControll::pause) return SwipeDirection::Null;
    // High above the street while flying: nothing there to dodge.
    if (controller->transform().position().y > 5) return SwipeDirection::Null;
    return Plan(world, *controller).decide();
}

void LaneBotPlayer::onAfterFrame() {
    auto* controller = world().findComponent<Controller>();
    if (!controller || controller->sSwipeDirection != SwipeDirection::Null) return;
    const SwipeDirection swipe = LaneBot::next(world());
    if (swipe == SwipeDirection::Null) return;
    controller->sSwipeDirection = swipe;
    ++swipes_;
}

} // namespace game
