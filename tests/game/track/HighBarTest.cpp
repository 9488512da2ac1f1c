// The bar across a lane is to be rolled under: whenever the runner jumps at it, the front ray meets
// the board by the time the body does, so no jump clears it and no foot ends up inside it (at high
// speed the body may touch the board in the frame the ray meets it); a roll passes.
#include "engine/physics/BoxCollider.h"
#include "game/look/SegmentLook.h"
#include "game/track/SegmentTemplate.h"
#include "tests/game/run/RunTestWorld.h"

namespace game {
namespace {

using testing::RunTestWorld;

struct BarOutcome {
    bool died = false;
    bool passed = false;
    float frontAtDeath = 0; // the capsule's front, relative to the board's near face
};

// A bar in the middle lane, `gap` units ahead of the runner's front, met by a jump or a roll.
BarOutcome meetBar(float speed, float gap, bool roll) {
    RunTestWorld t;
    t.startRun();
    t.clearTrack();
    Controller::speed = speed;
    const SegmentTemplate::Piece piece{SegmentTemplate::Blocker::HighBar, 1, 0, 1};
    const segment_look::Extent e = segment_look::extentOf(piece);
    constexpr float kRadius = 0.15f;
    const float front = t.runner().position().z + kRadius;
    const float nearFace = front + gap;
    engine::SceneObject& bar = t.world.createObject("Bar");
    bar.setTag("Obstracles");
    bar.transform().setPosition({0, 0, nearFace - (e.centre.z - e.size.z / 2)});
    auto& box = bar.addComponent<engine::BoxCollider>();
    box.setCenter(e.centre);
    box.setSize(e.size);

    roll ? t.swipeDown() : t.swipeUp();
    BarOutcome o;
    for (int frame = 0; frame < 120 && !o.died && !o.passed; ++frame) {
        Controller::speed = speed;
        t.frames(1);
        const float z = t.runner().position().z;
        if (Controller::iDie) {
            o.died = true;
            o.frontAtDeath = z + kRadius - nearFace;
        }
        o.passed = z - kRadius > nearFace + e.size.z;
    }
    return o;
}

TEST(HighBar, NoJumpClearsItAndTheRayMeetsItBeforeTheBody) {
    for (float speed : {3.5f, 12.0f}) {
        // From a take-off right in front of it to one that lands just before it.
        const float longest = 2 * speed * 0.7f;
        for (float gap = 0.4f; gap < longest; gap += 0.2f) {
            const BarOutcome o = meetBar(speed, gap, false);
            EXPECT_TRUE(o.died && !o.passed) << "speed " << speed << ", jump " << gap << " before the bar";
            EXPECT_LE(o.frontAtDeath, 1e-3f) << "speed " << speed << ", jump " << gap << ": inside the board";
        }
    }
}

TEST(HighBar, ARollPassesUnderIt) {
    for (float speed : {3.5f, 12.0f}) {
        for (float gap : {1.5f, 2.5f}) {
            const BarOutcome o = meetBar(speed, gap, true);
            EXPECT_TRUE(o.passed && !o.died) << "speed " << speed << ", roll " << gap << " before the bar";
        }
    }
}

} // namespace
} // namespace game
