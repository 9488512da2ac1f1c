// The world bending in the run scene, headless: the swing between its limits, the frozen offset while
// paused or dead, and the curve settings reaching every material the world is drawn with.
#include "tests/game/run/RunTestWorld.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/look/Blocks.h"
#include "game/track/ShaderSeting.h"

#include <algorithm>

namespace game {
namespace {

using testing::RunTestWorld;

ShaderSeting& bending(RunTestWorld& t) { return *t.world.findComponent<ShaderSeting>(true); }

bool listed(const ShaderSeting& s, const std::shared_ptr<engine::Material>& m) {
    return std::find(s.blocksMaterialList.begin(), s.blocksMaterialList.end(), m) != s.blocksMaterialList.end();
}

void expectCarries(const engine::Material& m, const ShaderSeting& s) {
    EXPECT_EQ(m.getVector("_QOffset"), glm::vec4(s.xPos, s.yPos, 0, 0));
    EXPECT_EQ(m.getFloat("_Dist"), s.distance);
    EXPECT_EQ(m.getColor("_Color"), s.fogColor);
}

TEST(ShaderSeting, FirstFrameMovesTheOffsetByItsRateTowardsTheNegativeLimits) {
    RunTestWorld t;
    t.startRun();
    ShaderSeting& s = bending(t);
    EXPECT_EQ(s.speedMove, 3.5f) << "the runner's start speed";
    EXPECT_FLOAT_EQ(s.xPos, -s.moveX * 3.5f / 6000);
    EXPECT_FLOAT_EQ(s.yPos, -s.moveY / 3 * 3.5f / 2700);
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.ok2);
}

TEST(ShaderSeting, EveryMaterialOfTheRunSceneIsCurvedListedAndCarriesTheSettings) {
    RunTestWorld t;
    t.startRun();
    t.seconds(2);
    ShaderSeting& s = bending(t);
    for (engine::MeshRenderer* r : t.world.findComponents<engine::MeshRenderer>(true)) {
        ASSERT_TRUE(r->material);
        const std::string& name = r->object().name();
        // Models bend with the world only when drawn with the curving shader (blocks::material gives one).
        EXPECT_EQ(r->material->shader(), "curved") << name;
        EXPECT_TRUE(listed(s, r->material)) << name;
    }
    for (const auto& m : s.blocksMaterialList) expectCarries(*m, s);
}

TEST(ShaderSeting, MaterialsMadeDuringTheRunJoinTheListWithTheCurrentSettings) {
    RunTestWorld t;
    t.startRun();
    t.run().isPause();
    auto fresh = blocks::material({0.123f, 0.456f, 0.789f, 1});
    t.frames(1);
    ShaderSeting& s = bending(t);
    ASSERT_TRUE(listed(s, fresh));
    expectCarries(*fresh, s);
    t.run().isContinue();
    t.frames(1);
    expectCarries(*fresh, s);
}

TEST(ShaderSeting, PausedOrDeadTheOffsetAndTheMaterialsStayAsTheyAre) {
    for (bool paused : {true, false}) {
        RunTestWorld t;
        t.startRun();
        t.seconds(1);
        ShaderSeting& s = bending(t);
        const glm::vec2 held{s.xPos, s.yPos};
        const auto material = s.blocksMaterialList.front();
        const glm::vec4 offset = material->getVector("_QOffset");
        if (paused) {
            t.run().isPause();
        } else {
            Controller::iDie = true;
        }
        t.seconds(1);
        EXPECT_EQ(glm::vec2(s.xPos, s.yPos), held) << (paused ? "paused" : "dead");
        EXPECT_EQ(material->getVector("_QOffset"), offset);
    }
}

// Swung fast, over several turns each way: the offset stays within its limits and turns back at
// each; with no room to swing it turns every frame and stays at 0.
TEST(ShaderSeting, TheOffsetSwingsBetweenItsLimitsAndTurnsAtEach) {
    struct Case {
        float moveX, moveY;
    } cases[] = {{20, 10}, {5, 30}, {35, 1}, {0, 0}};
    for (const Case& k : cases) {
        RunTestWorld t;
        t.startRun();
        t.clearTrack();
        ShaderSeting& s = bending(t);
        s.moveX = k.moveX;
        s.moveY = k.moveY;
        s.speedMove = 600;
        s.xPos = s.yPos = 0; // as at creation
        int xTurns = 0, yTurns = 0;
        bool ok = s.ok, ok2 = s.ok2;
        for (int frame = 0; frame < 1200; ++frame) {
            t.frames(1);
            ASSERT_GE(s.xPos, -k.moveX - 0.001f) << k.moveX;
            ASSERT_LE(s.xPos, k.moveX + 0.001f) << k.moveX;
            ASSERT_GE(s.yPos, -k.moveY / 3 - 0.001f) << k.moveY;
            ASSERT_LE(s.yPos, k.moveY + 0.001f) << k.moveY;
            xTurns += s.ok != ok;
            yTurns += s.ok2 != ok2;
            ok = s.ok;
            ok2 = s.ok2;
        }
        EXPECT_GE(xTurns, 4) << k.moveX;
        EXPECT_GE(yTurns, 4) << k.moveY;
        if (k.moveX == 0) {
            EXPECT_EQ(xTurns, 1200) << "turns every frame";
            EXPECT_LE(std::abs(s.xPos), 0.01f);
        }
    }
}

} // namespace
} // namespace game
