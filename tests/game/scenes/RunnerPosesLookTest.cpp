// The runner's poses as a player sees them, kept for a person to look at: running, in the air,
// rolling and lying dead. The shirt shows where the body is: higher in a jump, lower in a roll,
// spread wide once dead.
#include "engine/input/Input.h"
#include "game/runner/Controller.h"
#include "tests/game/scenes/RunView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

using testing::kHeight;
using testing::kWidth;
using testing::RunView;

// The runner's blue, not the chasing zombie's teal.
bool shirt(glm::ivec3 p) { return p.b > 150 && p.r < 100 && p.g > 80 && p.b > p.g + 50; }

// A drag over a few frames from the middle of the screen, as a finger would.
void swipe(RunView& view, float dx, float dy) {
    engine::Input& input = view.game.input();
    input.pointerDown(kWidth / 2.0f, kHeight / 2.0f);
    view.frames(1);
    input.pointerMove(kWidth / 2.0f + dx, kHeight / 2.0f + dy);
    view.frames(1);
    input.pointerUp(kWidth / 2.0f + dx, kHeight / 2.0f + dy);
}

// The bounding box, in pixels, of what passes below the horizon (the lower 60 % of the picture).
struct Box {
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    bool found() const { return right >= left; }
    float aspect() const { return static_cast<float>(right - left + 1) / static_cast<float>(bottom - top + 1); }
};

template <class Test>
Box box(const RunView& view, Test test) {
    const std::vector<std::uint8_t> rgba = view.window.readPixels();
    Box b;
    for (int y = static_cast<int>(0.4f * kHeight); y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            if (!test(glm::ivec3(p[0], p[1], p[2]))) continue;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        }
    }
    return b;
}

TEST(RunnerPosesLook, RunJumpRollAndDeathReadAtAGlance) {
    RunView view;
    view.frames(40);
    view.keep("pose_run.png");
    const Box run = box(view, shirt);
    ASSERT_TRUE(run.found());
    EXPECT_LT(run.aspect(), 1.8f) << "upright";

    swipe(view, 0, 200);
    view.frames(16);
    view.keep("pose_jump.png");
    const Box jump = box(view, shirt);
    ASSERT_TRUE(jump.found());
    EXPECT_LT(jump.top, run.top - 30) << "the body rises";

    view.frames(60);
    swipe(view, 0, -200);
    view.frames(12);
    view.keep("pose_roll.png");
    const Box roll = box(view, shirt);
    ASSERT_TRUE(roll.found());
    EXPECT_GT(roll.top, run.top + 20) << "tucked low";

    view.frames(60);
    Controller& runner = *view.world->findComponent<Controller>();
    runner.startRoutine(runner.Dead());
    view.frames(75);
    view.world->findByName("Canvas")->setActive(false); // the game-over screen, over the body
    view.frames(1);
    view.keep("pose_dead.png");
    const Box dead = box(view, shirt);
    ASSERT_TRUE(dead.found());
    EXPECT_GT(dead.aspect(), 2.0f) << "lying with its arms spread";
}

} // namespace
} // namespace game
