// What a person would notice in the curving, fogged test scene: sky above, geometry in the middle,
// far things fading into the fog, and the bend moving a known object by the amount it should.
#include "OffscreenView.h"
#include "app/DemoScene.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

using engine::testing::OffscreenView;
using engine::testing::Picture;
using engine::testing::rgb;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Built {
    std::unique_ptr<OffscreenView> view;
    lanerunner::DemoScene scene;
};

Built build(glm::vec2 bend, glm::vec4 fog = lanerunner::DemoSettings{}.fog) {
    Built b{std::make_unique<OffscreenView>(kWidth, kHeight), {}};
    lanerunner::DemoSettings settings;
    settings.animate = false;
    settings.bend = bend;
    settings.fog = fog;
    b.view->world->batch([&] { b.scene = lanerunner::buildDemoScene(*b.view->world, settings); });
    return b;
}

bool isMarkerRed(const glm::ivec4& p) { return p.r > 120 && p.g < 70 && p.b < 70; }

std::optional<glm::vec2> markerCentre(const Picture& picture) {
    glm::dvec2 sum(0);
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (isMarkerRed(picture.at(x, y))) {
                sum += glm::dvec2(x, y);
                ++count;
            }
        }
    }
    if (count < 20) return std::nullopt;
    return glm::vec2(sum / static_cast<double>(count));
}

void keep(const Picture& p, const char* name) {
    // Left next to the test binary so a person can look at what was checked.
    engine::writePng(std::filesystem::temp_directory_path() / name, p.width, p.height, p.rgba);
}

TEST(DemoSceneLook, SkyOnTopGeometryInTheMiddleInTensOfDrawCalls) {
    Built b = build({12, 4});
    const Picture picture = b.view->frame();
    keep(picture, "lanerunner-demo-bent.png");

    const glm::vec3 sky = glm::vec3(lanerunner::DemoSettings{}.fog);
    // Buildings may reach the top edge at the sides; the middle of it is open sky.
    int skyOnTop = 0;
    for (int x = kWidth / 4; x < 3 * kWidth / 4; ++x) skyOnTop += glm::distance(rgb(picture.at(x, 1)), sky) < 0.02f;
    EXPECT_GT(skyOnTop, kWidth / 2 / 2) << "half the middle of the top row should be sky";
    int geometry = 0;
    for (int y = kHeight / 3; y < 2 * kHeight / 3; ++y) {
        for (int x = 0; x < kWidth; ++x) geometry += glm::distance(rgb(picture.at(x, y)), sky) > 0.15f;
    }
    EXPECT_GT(geometry, kWidth * kHeight / 3 * 3 / 4) << "the middle third should be mostly track and buildings";

    EXPECT_GE(b.scene.objectCount, 300);
    const engine::RenderStats& stats = b.view->renderer->lastFrameStats();
    EXPECT_EQ(stats.instances + stats.culled, b.scene.objectCount);
    EXPECT_LE(stats.drawCalls, 20) << "renderers sharing material and mesh must be drawn together";
}

TEST(DemoSceneLook, CullingLeavesOutOnlyWhatTheBentPictureDoesNotShow) {
    for (const glm::vec2 bend : {glm::vec2(0.0f), glm::vec2(12.0f, 4.0f), glm::vec2(-12.0f, -4.0f)}) {
        Built b = build(bend);
        b.view->renderer->setCulling(false);
        const Picture everything = b.view->frame();
        b.view->renderer->setCulling(true);
        const Picture culled = b.view->frame();
        EXPECT_GT(b.view->renderer->lastFrameStats().culled, 0) << bend.x;
        EXPECT_TRUE(everything.rgba == culled.rgba) << "bend " << bend.x << ", " << bend.y;
    }
}

TEST(DemoSceneLook, BendMovesTheMarkerAsFarAsTheCameraSeesTheOffset) {
    // Straight first, to find the marker where the camera puts it, then bent right and up.
    Built straight = build({0, 0});
    const auto plain = markerCentre(straight.view->frame());
    ASSERT_TRUE(plain.has_value()) << "the red marker should be in view";
    EXPECT_NEAR(plain->x, kWidth / 2.0f, 3.0f);

    const glm::vec2 bend(6.0f, 3.0f);
    Built bent = build(bend);
    const Picture picture = bent.view->frame();
    const auto moved = markerCentre(picture);
    ASSERT_TRUE(moved.has_value()) << "the bent marker should stay in view";

    // Where the shader should put it: its distance ahead in view space, the offset growing with
    // the square of that distance over "_Dist", then the camera's projection.
    const auto& cameraObject = *bent.scene.camera;
    const auto& camera = *cameraObject.getComponent<engine::Camera>();
    const glm::vec3 relative = bent.scene.marker->transform().position() - cameraObject.transform().position();
    const glm::vec4 inView = camera.rotationOnlyView() * glm::vec4(relative, 1.0f);
    const float ahead = -inView.z;
    const float dist = bent.scene.track->getFloat("_Dist");
    const glm::vec2 shift = bend * (ahead / dist) * (ahead / dist);
    const glm::mat4 projection = camera.projection(static_cast<float>(kWidth) / kHeight);
    const float expectedRight = projection[0][0] * shift.x / ahead * kWidth / 2.0f;
    const float expectedUp = projection[1][1] * shift.y / ahead * kHeight / 2.0f;

    ASSERT_GT(expectedRight, 20.0f) << "the case should move the marker visibly";
    EXPECT_NEAR(moved->x - plain->x, expectedRight, 0.1f * expectedRight + 2.0f);
    EXPECT_NEAR(plain->y - moved->y, expectedUp, 0.1f * expectedUp + 2.0f); // rows grow downwards
}

} // namespace
