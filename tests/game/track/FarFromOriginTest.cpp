// The run happens 95000 units from the origin, where a float steps by 1/128: lane changes still end
// on the lanes, the rays still meet what is in front of and under the runner, and the picture is
// the one the same street gives at the origin, since drawing is relative to the camera.
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/look/Blocks.h"
#include "tests/engine/render/OffscreenView.h"
#include "tests/game/track/TrackRun.h"

namespace game {
namespace {

using testing::RunTestWorld;
using testing::TrackRun;

// x after a swipe right and two seconds of sliding, starting from where the run puts the runner.
float laneAfterASwipe(RunTestWorld& t) {
    t.startRun();
    t.swipeRight();
    t.seconds(2);
    return t.runner().position().x;
}

TEST(FarFromOrigin, LaneChangesEndOnTheLaneAsAtTheOrigin) {
    TrackRun far;
    RunTestWorld near;
    const float x = laneAfterASwipe(far);
    EXPECT_EQ(x, laneAfterASwipe(near)) << "the slide across does not depend on how far along the street";
    EXPECT_LT(far.runner().position().z, -94900);
    EXPECT_GT(near.runner().position().z, -100);
    EXPECT_NEAR(x, 2, 1e-5);
}

TEST(FarFromOrigin, TheRaysMeetABlockAheadAndLavaUnderfoot) {
    struct Case {
        const char* tag;
        float bottom, height; // of the block, over the street
    } cases[] = {{"Obstracles", 0, 2}, {"Lava", -0.05f, 0.07f}};
    for (const Case& c : cases) {
        TrackRun t;
        t.start();
        t.seconds(5.2f); // past the opening chaser window: lava only makes the runner stumble
        ASSERT_FALSE(Controller::iDie);
        const float face = t.runner().position().z + 4;
        blocks::solid(t.world, "TestBlock", c.tag, {0, c.bottom + c.height / 2, face + 1}, {1.6f, c.height, 2},
                      {1, 1, 1, 1});
        for (int i = 0; i < 120 && !Controller::iDie && !Controller::zombieFollow; ++i) t.frames(1);
        const float z = t.runner().position().z;
        if (std::string(c.tag) == "Lava") {
            EXPECT_TRUE(Controller::zombieFollow) << "a stumble on the lava";
            EXPECT_FALSE(Controller::iDie);
        } else {
            EXPECT_TRUE(Controller::iDie) << "a head-on hit";
        }
        EXPECT_NEAR(z, face, 0.7f) << c.tag << ": met where it starts";
    }
}

// The same little street, drawn once at the origin and once far along z.
engine::testing::Picture streetAt(float z) {
    engine::testing::OffscreenView view(160, 240);
    engine::World& world = *view.world;
    auto& camera = world.createObject("Camera");
    camera.transform().setPosition({0.5f, 3.5f, z - 7});
    camera.transform().setEulerAngles({16, 0, 0});
    camera.addComponent<engine::Camera>().clearColor = {0.4f, 0.7f, 1, 1};
    auto box = std::make_shared<engine::Mesh>(engine::primitives::box());
    auto look = std::make_shared<engine::Material>("lit");
    // Every offset a multiple of 1/64, so it is exact at both places.
    const std::pair<glm::vec3, glm::vec3> parts[] = {
        {{0, -0.5f, 20}, {6, 1, 60}},          {{-2, 0.5f, 3.25f}, {1.625f, 1, 0.375f}},
        {{2, 1.25f, 9.5f}, {1.625f, 2.5f, 4}}, {{0, 0.875f, 14.75f}, {1.625f, 0.875f, 0.25f}},
        {{-4.5f, 3, 12}, {3, 6, 16}},          {{4.5f, 2, 6}, {3, 4, 8}},
    };
    for (const auto& [at, size] : parts) {
        auto& part = world.createObject("Part");
        part.transform().setPosition({at.x, at.y, z + at.z});
        part.transform().setLocalScale(size);
        part.addComponent<engine::MeshRenderer>(box, look);
    }
    return view.frame();
}

TEST(FarFromOrigin, TheStreetFarAlongLooksExactlyAsAtTheOrigin) {
    const engine::testing::Picture origin = streetAt(0), far = streetAt(-95000);
    ASSERT_EQ(origin.rgba.size(), far.rgba.size());
    int street = 0;
    for (int y = 0; y < origin.height; ++y) street += origin.at(origin.width / 2, y) != origin.at(0, 0) ? 1 : 0;
    ASSERT_GT(street, origin.height / 3) << "the street is in the picture";
    int differing = 0;
    for (std::size_t i = 0; i < origin.rgba.size(); ++i) differing += origin.rgba[i] != far.rgba[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << "a float-sized wobble would move edges by a pixel here and there";
}

} // namespace
} // namespace game
