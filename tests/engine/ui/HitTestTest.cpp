#include "UiTestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>
#include <map>

namespace engine::test {
namespace {

// Two overlapping buttons, a child button of the first, a later sibling over all of them in part:
//   back (0..400), its child front-child (300..500), over them later sibling "later" (450..700).
struct OverlapScene : UiTestScene {
    std::map<std::string, int> clicks;
    Button& button(const std::string& name, glm::vec2 position, glm::vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = box(name, position, size, parent);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.clicked.add([this, name] { ++clicks[name]; });
        return b;
    }
    Button& back = button("back", {0, 0}, {400, 400});
    Button& child = button("child", {300, 0}, {200, 400}, &back.object());
    Button& later = button("later", {450, 0}, {250, 400});

    std::string whoTakes(glm::vec2 at) {
        UiControl* c = ui.controlAt(at);
        return c ? c->object().name() : "none";
    }
};

TEST(HitTest, TheTopMostShownInteractableControlTakesThePress) {
    const struct {
        glm::vec2 at;
        const char* expected;
    } cases[] = {
        {{100, 100}, "back"},  {{350, 100}, "child"}, // a child is drawn over its parent
        {{475, 100}, "later"},                        // a later sibling is drawn over the earlier one's children
        {{650, 100}, "later"}, {{800, 100}, "none"},  {{100, 500}, "none"},
    };
    OverlapScene scene;
    for (const auto& c : cases) EXPECT_EQ(scene.whoTakes(c.at), c.expected) << c.at.x << "," << c.at.y;
}

TEST(HitTest, HiddenControlsTakeNothingAndDisabledOnesStillCover) {
    OverlapScene scene;
    scene.later.object().setActive(false);
    EXPECT_EQ(scene.whoTakes({475, 100}), "child");
    scene.child.object().setActive(false);
    EXPECT_EQ(scene.whoTakes({350, 100}), "back");

    scene.later.object().setActive(true);
    scene.later.interactable = false;
    scene.click({475, 100});
    EXPECT_TRUE(scene.clicks.empty()); // neither the disabled button nor the one it covers
    scene.later.setEnabled(false);     // a disabled component is not a control at all; its image still covers
    EXPECT_EQ(scene.whoTakes({475, 100}), "none");
}

TEST(HitTest, ACanvasDrawnLaterCoversAndAPanelImageShieldsWhatIsBehind) {
    OverlapScene scene;
    SceneObject& overlay = scene.world.createObject("overlay");
    overlay.addComponent<Canvas>().sortOrder = 1;
    scene.canvas.sortOrder = 2; // the buttons' canvas is now on top again
    scene.box("panel", {0, 0}, {1080, 1920}, &overlay).addComponent<Image>();
    EXPECT_EQ(scene.whoTakes({100, 100}), "back");

    scene.canvas.sortOrder = 0;
    EXPECT_EQ(scene.whoTakes({100, 100}), "none");
    scene.world.findByName("panel")->getComponent<Image>()->catchesPointer = false;
    EXPECT_EQ(scene.whoTakes({100, 100}), "back");
}

TEST(Button, ClicksWhenPressedAndReleasedOverIt) {
    OverlapScene scene;
    scene.click({100, 100});
    EXPECT_EQ(scene.clicks["back"], 1);

    // Released elsewhere: no click; a press on nothing clicks nothing when released over a button.
    scene.ui.pointerDown({100, 100});
    scene.ui.pointerUp({650, 100});
    scene.ui.pointerDown({900, 100});
    scene.ui.pointerUp({100, 100});
    EXPECT_EQ(scene.clicks["back"], 1);
    EXPECT_EQ(scene.clicks["later"], 0);

    // Listeners run in order; one that hides the button does not stop the others.
    std::vector<int> order;
    scene.back.clicked.add([&] {
        order.push_back(1);
        scene.back.object().setActive(false);
    });
    scene.back.clicked.add([&] { order.push_back(2); });
    scene.click({100, 100});
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    scene.click({100, 100});
    EXPECT_EQ(order.size(), 2u);
}

TEST(Button, TintsItsTargetImageByState) {
    OverlapScene scene;
    Image& image = *scene.back.object().getComponent<Image>();
    scene.ui.pointerDown({100, 100});
    scene.ui.layout();
    EXPECT_EQ(image.tint, scene.back.pressedTint);
    scene.ui.pointerUp({100, 100});
    scene.ui.layout();
    EXPECT_EQ(image.tint, scene.back.normalTint);
    scene.back.interactable = false;
    scene.ui.layout();
    EXPECT_EQ(image.tint, scene.back.disabledTint);
    // The current one of a choice shows as selected, whether or not it can be pressed.
    scene.back.current = true;
    scene.ui.layout();
    EXPECT_EQ(scene.back.state(), UiControl::State::Selected);
    EXPECT_EQ(image.tint, scene.back.selectedTint);
    scene.back.interactable = true;
    const int clicks = scene.clicks["back"];
    scene.ui.pointerDown({100, 100});
    scene.ui.layout();
    EXPECT_EQ(image.tint, scene.back.selectedTint);
    scene.ui.pointerUp({100, 100});
    EXPECT_EQ(scene.clicks["back"], clicks + 1);
}

TEST(Button, MouseAndTouchThroughTheInputSystemClickAlike) {
    World world;
    Input& input = world.addSystem<Input>();
    UiSystem& ui = world.addSystem<UiSystem>(world); // follows the input's screen size
    SceneObject& canvas = world.createObject("canvas");
    canvas.addComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixels;
    SceneObject& o = world.createObject("button", &canvas);
    UiRect& r = o.addComponent<UiRect>();
    r.anchorMin = r.anchorMax = r.pivot = glm::vec2(1, 1); // the top-right corner of the screen
    r.size = {100, 100};
    int clicks = 0;
    o.addComponent<Button>().clicked.add([&] { ++clicks; });

    input.setScreenSize(800, 600);
    input.pointerDown(750, 550);
    world.runFrame();
    input.pointerUp(750, 550);
    world.runFrame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ui.screenSize(), glm::vec2(800, 600));

    input.touchDown(7, 760, 560);
    world.runFrame();
    input.touchMove(7, 765, 565);
    world.runFrame();
    input.touchUp(7);
    world.runFrame();
    EXPECT_EQ(clicks, 2);

    // A drag that ends off the button does not click.
    input.pointerDown(750, 550);
    world.runFrame();
    input.pointerMove(300, 300);
    world.runFrame();
    input.pointerUp(300, 300);
    world.runFrame();
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace engine::test
