/*
 * Checks how rectangles are placed on screen from anchors, pivot, position and size, first over a
 * table of single rectangles and then through nesting, canvas scaling and screen resizes. Tests
 * write the fields directly and then call layout(), which computes the screen rectangle they
 * compare.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Per axis, the length is the anchor span plus size, and the pivot point sits at the pivot's
// fraction of that span plus position. For "stretched, inset 20" the width is 1080 - 40 = 1040 and
// the pivot point 540, so the left edge is 540 - 520 = 20.
struct PlacementCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 expectedMin, expectedMax;
};

// Placed in a 1080 x 1920 screen at scale 1, so canvas units are pixels.
const PlacementCase kPlacements[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {590, 985}},
    {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
    {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
    {"pivot off the anchor side", {0, 0}, {0, 0}, {1, 1}, {200, 200}, {100, 50}, {100, 150}, {200, 200}},
    {"stretched, exact", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
    {"stretched, inset 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20}, {1060, 1900}},
    {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-20, 80}, {10, 30}, {1070, 110}},
    {"switch knob on", {1, 0}, {1, 1}, {1, 0.5f}, {-1, 0}, {50, 0}, {1029, 0}, {1079, 1920}},
    {"switch knob off", {0, 0}, {0, 1}, {0, 0.5f}, {1, 0}, {50, 0}, {1, 0}, {51, 1920}},
    {"negative size collapses", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-10, 20}, {540, 950}, {540, 970}},
};

TEST(UiRect, PlacesByAnchorsPivotPositionAndSize) {
    for (const PlacementCase& c : kPlacements) {
        UiTestScene scene;
        // Built by hand because box() fixes the anchors and pivot at zero, which are the very
        // values under test.
        UiRect& r = scene.world.createObject("r", &scene.canvasObject).addComponent<UiRect>();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.size = c.size;
        scene.ui.layout();
        EXPECT_EQ(r.screenRect().min, c.expectedMin) << c.name;
        EXPECT_EQ(r.screenRect().max, c.expectedMax) << c.name;
    }
}

TEST(UiRect, NestedLayoutScalesWithTheScreenAndFollowsResizes) {
    UiTestScene scene({540, 960}); // half the reference: every canvas unit is half a pixel
    SceneObject& panel = scene.box("panel", {100, 200}, {600, 400});
    UiRect& child = scene.world.createObject("child", &panel).addComponent<UiRect>();
    child.anchorMin = {1, 1};
    child.anchorMax = {1, 1};
    child.pivot = {1, 1};
    child.anchoredPosition = {-20, -20};
    child.size = {100, 100};

    scene.ui.layout();
    EXPECT_FLOAT_EQ(scene.canvas.scale(), 0.5f);
    EXPECT_EQ(child.screenRect().min, glm::vec2(290, 240)); // panel 50..350 x 100..300, inset 10
    EXPECT_EQ(child.screenRect().max, glm::vec2(340, 290));
    // The size in canvas units stays 100 although the child is 50 pixels wide on screen.
    EXPECT_EQ(child.canvasSize(), glm::vec2(100, 100));

    // A landscape window: "fit" takes the height ratio, so the reference height fills the screen.
    scene.ui.setScreenSize({1920, 1080});
    scene.ui.layout();
    // The width ratio would be about 1.78 and the height ratio is 0.5625; the smaller one keeps
    // the whole reference height visible.
    EXPECT_FLOAT_EQ(scene.canvas.scale(), 1080.0f / 1920.0f);
    // The panel's top is 200 + 400 = 600 canvas units, which lands at pixel 337.5.
    EXPECT_FLOAT_EQ(panel.getComponent<UiRect>()->screenRect().max.y, 600 * 1080.0f / 1920.0f);

    scene.canvas.scaleMode = Canvas::ScaleMode::MatchWidth;
    scene.ui.layout();
    EXPECT_FLOAT_EQ(scene.canvas.scale(), 1920.0f / 1080.0f);
}

TEST(UiRect, ObjectsWithoutARectangleTakeTheirParents) {
    UiTestScene scene;
    SceneObject& panel = scene.box("panel", {100, 100}, {300, 300});
    SceneObject& group = scene.world.createObject("group", &panel);
    SceneObject& inner = scene.box("inner", {10, 10}, {20, 20}, &group);
    scene.ui.layout();
    // The group has no rectangle, so the panel's corner is the base: 100 + 10 = 110. Measured from
    // the canvas it would be 10.
    EXPECT_EQ(inner.getComponent<UiRect>()->screenRect().min, glm::vec2(110, 110));
}

} // namespace
} // namespace engine::test
