// Obstacles the runner has passed, standing between the camera and the runner, are drawn
// see-through, and nothing the runner still has to dodge ever is: a generated run, its obstacles'
// blockers taken away so the runner passes through every one of them.
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/look/SeeThrough.h"
#include "game/look/SegmentLook.h"
#include "game/runner/Controller.h"
#include "game/scenes/GeneratedTrack.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using testing::RunView;

float farEndOf(const engine::MeshRenderer& drawn) {
    float z = -1e30f;
    for (const engine::MeshVertex& v : drawn.mesh->vertices) z = std::max(z, v.position.z);
    return drawn.transform().position().z + z;
}

TEST(SeeThroughLook, PassedObstaclesFadeAndNoneAheadOfTheRunnerDoes) {
    RunView view(buildGeneratedTrack);
    view.frames(1);
    view.game.renderer()->setDrawing(false); // the fading does not wait for drawn frames
    int faded = 0, seen = 0;
    for (int frame = 0; frame < 900 && !Controller::iDie; ++frame) {
        for (auto* o : view.world->findAllWithTag("Obstracles")) view.world->destroy(*o);
        for (auto* o : view.world->findAllWithTag("Lava")) view.world->destroy(*o);
        view.frames(1);
        const float runnerZ = view.world->findWithTag("Player")->transform().position().z;
        for (auto* drawn : view.world->findComponents<engine::MeshRenderer>()) {
            if (drawn->object().name() != segment_look::kObstacleLook) continue;
            ++seen;
            if (farEndOf(*drawn) >= runnerZ) {
                ASSERT_EQ(drawn->fade, 1.0f) << "an obstacle the runner has not yet passed, frame " << frame;
            } else if (drawn->fade == SeeThrough::kFaded) {
                ++faded;
            }
        }
    }
    EXPECT_GT(seen, 0);
    EXPECT_GT(faded, 0) << "no passed obstacle faded";
}

} // namespace
} // namespace game
