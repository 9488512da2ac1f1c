/*
 * Drives a toggle, scroll bars, a scroll area and a stack layout through real pointer events and
 * layout passes, then checks values, events and pixel rectangles. Screen y grows upward, so a
 * rectangle's max.y is its top edge. Positions are read after ui.layout(), because setting a value
 * or hiding an object shows in screenRect() only once layout has run. Scenes are not shared
 * between tests, or between the cases of the scroll bar table.
 */
#include "UiTestScene.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(Toggle, ClickFlipsTheValueAndListenersHearChangesOnly) {
    UiTestScene scene;
    SceneObject& o = scene.box("toggle", {0, 0}, {100, 100});
    o.addComponent<Image>();
    Image& mark = scene.box("mark", {10, 10}, {80, 80}, &o).addComponent<Image>();
    Toggle& toggle = o.addComponent<Toggle>();
    toggle.checkmark = mark;
    std::vector<bool> heard;
    toggle.valueChanged.add([&](bool on) { heard.push_back(on); });

    // The press lands on the mark, which has an image but no control of its own, so this also
    // checks that the toggle on the parent object takes it.
    scene.click({50, 50});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    toggle.setIsOn(true); // no change, no event
    toggle.setIsOn(false);
    // This leaves the toggle on without adding to heard, so the refused click below is tested from
    // the on state: had it gone through, isOn() would be false.
    toggle.setIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    toggle.interactable = false;
    scene.click({50, 50});
    EXPECT_TRUE(toggle.isOn());
}

// The handle is a quarter of the bar, so on the 400 pixel axis it is 100 long and has 300 of
// travel. BottomToTop at 1 therefore spans 300 to 400, and TopToBottom mirrors that. The sideways
// bar is 100 wide, which gives a handle of 25 over the full height.
TEST(ScrollBar, ValueIsClampedAndPlacesTheHandleByDirection) {
    const struct {
        ScrollBar::Direction direction;
        float value;
        glm::vec2 handleMin, handleMax; // pixels; bar 0..100 x 0..400, handle a quarter
    } cases[] = {
        {ScrollBar::Direction::BottomToTop, 0, {0, 0}, {100, 100}},
        {ScrollBar::Direction::BottomToTop, 1, {0, 300}, {100, 400}},
        {ScrollBar::Direction::TopToBottom, 0, {0, 300}, {100, 400}},
        {ScrollBar::Direction::TopToBottom, 2, {0, 0}, {100, 100}}, // clamped to 1
        {ScrollBar::Direction::LeftToRight, -1, {0, 0}, {25, 400}},
    };
    for (const auto& c : cases) {
        UiTestScene scene;
        SceneObject& o = scene.box("bar", {0, 0}, {100, 400});
        ScrollBar& bar = o.addComponent<ScrollBar>();
        UiRect& handle = scene.world.createObject("handle", &o).addComponent<UiRect>();
        // With no size of its own, the handle can get the expected pixels only from what the bar
        // gives it.
        handle.size = glm::vec2(0);
        bar.handle = handle;
        bar.direction = c.direction;
        bar.setHandleSize(0.25f);
        bar.setValue(c.value);
        EXPECT_GE(bar.value(), 0);
        EXPECT_LE(bar.value(), 1);
        scene.ui.layout();
        EXPECT_EQ(handle.screenRect().min, c.handleMin) << static_cast<int>(c.direction) << " " << c.value;
        EXPECT_EQ(handle.screenRect().max, c.handleMax) << static_cast<int>(c.direction) << " " << c.value;
    }
}

TEST(ScrollBar, DraggingTheHandleMovesTheValueWithThePointer) {
    UiTestScene scene;
    SceneObject& o = scene.box("bar", {0, 0}, {100, 400});
    o.addComponent<Image>();
    ScrollBar& bar = o.addComponent<ScrollBar>();
    bar.setHandleSize(0.25f);
    std::vector<float> heard;
    bar.valueChanged.add([&](float v) { heard.push_back(v); });
    // At value 0 the handle spans y 0 to 100, so a press at 50 grabs it where it is.
    scene.ui.pointerDown({50, 50}); // on the handle at value 0: nothing moves yet
    EXPECT_TRUE(heard.empty());
    scene.ui.pointerMove({50, 200}); // 150 of 300 pixels of travel
    scene.ui.pointerUp({50, 200});
    EXPECT_NEAR(bar.value(), 0.5f, 1e-5f);
    // The handle now spans 150 to 250. Centred on 390 it would start at 340, past the 300 of
    // travel, so the value stops at 1.
    scene.ui.pointerDown({50, 390}); // beside the handle: it jumps under the pointer
    scene.ui.pointerUp({50, 390});
    EXPECT_FLOAT_EQ(bar.value(), 1);
}

TEST(ScrollArea, ShowsThePartOfTheContentItsPositionAndBarSay) {
    UiTestScene scene;
    SceneObject& areaObject = scene.box("area", {0, 0}, {300, 200});
    ScrollArea& area = areaObject.addComponent<ScrollArea>();
    UiRect& content = scene.world.createObject("content", &areaObject).addComponent<UiRect>();
    // The content hangs from the area's top edge and takes its width from the area, so its size of
    // 0 across adds nothing, while 1000 is its full height.
    content.anchorMin = {0, 1};
    content.anchorMax = {1, 1};
    content.pivot = {0.5f, 1};
    content.size = {0, 1000};
    area.content = content;
    SceneObject& barObject = scene.box("bar", {300, 0}, {20, 200});
    ScrollBar& bar = barObject.addComponent<ScrollBar>();
    bar.direction = ScrollBar::Direction::TopToBottom;
    area.verticalBar = bar;
    area.setVerticalPosition(1);

    scene.ui.layout();
    EXPECT_EQ(content.screenRect().max.y, 200); // the top in view
    // Position 1 means the top, while a top-to-bottom bar starts there with 0, so the two values
    // run opposite ways. The handle shows the visible share: 200 / 1000 = 0.2.
    EXPECT_FLOAT_EQ(bar.value(), 0);
    EXPECT_FLOAT_EQ(bar.handleSize(), 0.2f);

    bar.setValue(1); // a top-to-bottom bar at its end shows the bottom
    scene.ui.layout();
    EXPECT_EQ(content.screenRect().min.y, 0);
    EXPECT_FLOAT_EQ(area.verticalPosition(), 0);

    // Children outside the view are clipped away from the pointer.
    UiRect& item = scene.box("item", {0, 900}, {300, 100}, &content.object()).getComponent<UiRect>()[0];
    // With the content's bottom in view, the item sits near y 900 to 1000, far above the area's 0
    // to 200. The image gives the pointer something to hit if clipping failed.
    item.object().addComponent<Image>();
    scene.ui.layout();
    EXPECT_LT(item.screenRect().min.y, 2000);
    EXPECT_EQ(scene.ui.controlAt({150, (item.screenRect().min.y + item.screenRect().max.y) / 2}), nullptr);
}

TEST(StackLayout, LinesUpShownChildrenAndReflowsWhenOneHides) {
    UiTestScene scene;
    SceneObject& holder = scene.box("holder", {100, 100}, {400, 1000});
    StackLayout& stack = holder.addComponent<StackLayout>();
    stack.spacing = 10;
    // The two 20s are the sides, the 0 the bottom and the 30 the top, as the expected edges below
    // show.
    stack.padding = {20, 0, 20, 30};
    std::vector<UiRect*> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(&scene.box("item", {0, 0}, {50, 100.0f + i * 50}, &holder).getComponent<UiRect>()[0]);

    scene.ui.layout();
    // Tops at 1100 - 30, then down by each height plus the spacing; inside the side padding.
    EXPECT_EQ(items[0]->screenRect().max.y, 1070);
    EXPECT_EQ(items[1]->screenRect().max.y, 1070 - 100 - 10);
    EXPECT_EQ(items[2]->screenRect().max.y, 1070 - 100 - 10 - 150 - 10);
    // The holder spans x 100 to 500, so the items are stretched from their own width of 50 to 360.
    EXPECT_EQ(items[0]->screenRect().min.x, 120);
    EXPECT_EQ(items[0]->screenRect().max.x, 480);
    EXPECT_FLOAT_EQ(stack.contentLength(), 30 + 100 + 10 + 150 + 10 + 200);

    // The second item moves up to the first one's place: a hidden child leaves neither its height
    // nor its spacing behind.
    items[0]->object().setActive(false);
    scene.ui.layout();
    EXPECT_EQ(items[1]->screenRect().max.y, 1070);
}

} // namespace
} // namespace engine::test
