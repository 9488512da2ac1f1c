#include "UiTestScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// A dropdown that opens with its list scrolled to the selected option, by replacing the click.
class ScrollingDropdown : public Dropdown {
public:
    void onClick(const PointerEvent& e) override {
        Dropdown::onClick(e);
        if (SceneObject* selected = e.selectedObject(); selected && selected->getComponentInChildren<ScrollBar>())
            return;
        if (!isActiveAndEnabled() || !interactable) return;
        ScrollArea* area = object().getComponentInChildren<ScrollArea>();
        ScrollBar* bar = area ? area->verticalBar.get() : nullptr;
        if (!bar || options().size() < 2) return;
        const float x = static_cast<float>(selectedIndex()) / static_cast<float>(options().size() - 1);
        bar->setValue(std::max(0.001f, bar->direction == ScrollBar::Direction::TopToBottom ? x : 1 - x));
    }
};

template <class DropdownType = Dropdown>
struct DropdownScene : UiTestScene {
    // Under the dropdown (at y 1000 .. 1090) lies a button that the open list covers.
    Button& below = [this]() -> Button& {
        SceneObject& o = box("below", {100, 500}, {400, 500});
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }();
    SceneObject& object = box("dropdown", {100, 1000}, {400, 90});
    TextLabel& caption = box("caption", {0, 0}, {400, 90}, &object).addComponent<TextLabel>();
    DropdownType& dropdown = [this]() -> DropdownType& {
        object.addComponent<Image>();
        return object.addComponent<DropdownType>();
    }();
    std::vector<int> changes;
    int belowClicks = 0;

    DropdownScene() {
        dropdown.valueChanged.add([this](int i) { changes.push_back(i); });
        below.clicked.add([this] { ++belowClicks; });
    }
    // The middle of option i's row while the list shows from its top.
    glm::vec2 row(int i) const { return {250, 1000 - i * dropdown.itemHeight - dropdown.itemHeight / 2}; }
    void open() { click({300, 1045}); }
};

TEST(Dropdown, SelectionRaisesValueChangedOnlyOnChangeAndShowsInTheCaption) {
    DropdownScene scene;
    scene.dropdown.setOptions({"Day", "1", "2", "3"});
    EXPECT_EQ(scene.caption.text(), "Day");
    scene.dropdown.setSelectedIndex(2);
    scene.dropdown.setSelectedIndex(2);
    scene.dropdown.setSelectedIndex(99); // clamped to the last option
    scene.dropdown.setSelectedIndexWithoutNotify(0);
    EXPECT_EQ(scene.changes, (std::vector<int>{2, 3}));
    EXPECT_EQ(scene.caption.text(), "Day");

    // Rebuilding the list keeps the index within the new options.
    scene.dropdown.setSelectedIndex(3);
    scene.dropdown.setOptions({"Month", "1"});
    scene.dropdown.setSelectedIndexWithoutNotify(scene.dropdown.selectedIndex());
    EXPECT_EQ(scene.dropdown.selectedIndex(), 1);
}

TEST(Dropdown, OpensAScrollingListOverWhatIsBelowAndChoosingClosesIt) {
    DropdownScene scene;
    scene.dropdown.setOptions({"zero", "one", "two", "three", "four", "five", "six", "seven"});
    scene.dropdown.setSelectedIndex(1);
    scene.changes.clear();
    scene.open();
    ASSERT_TRUE(scene.dropdown.isExpanded());
    ScrollArea* area = scene.dropdown.listObject()->getComponent<ScrollArea>();
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->verticalBar.get(), nullptr);
    const auto toggles = area->content->object().getComponentsInChildren<Toggle>();
    ASSERT_EQ(toggles.size(), 8u);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    EXPECT_FLOAT_EQ(area->verticalPosition(), 1); // opened at the top
    scene.ui.layout();
    EXPECT_FLOAT_EQ(area->verticalBar->handleSize(), 5.0f / 8.0f);

    // The list covers the button beneath it.
    scene.click(scene.row(3));
    EXPECT_EQ(scene.changes, (std::vector<int>{3}));
    EXPECT_FALSE(scene.dropdown.isExpanded());
    EXPECT_EQ(scene.caption.text(), "three");
    EXPECT_EQ(scene.belowClicks, 0);
    scene.world.runFrame(); // the closed list is destroyed at the end of the frame
    EXPECT_EQ(scene.object.children().size(), 1u);

    // With the list closed the same place is the button's again.
    scene.click(scene.row(3));
    EXPECT_EQ(scene.belowClicks, 1);
}

TEST(Dropdown, APressOutsideTheOpenListClosesItAndDoesNothingElse) {
    DropdownScene scene;
    scene.dropdown.setOptions({"a", "b", "c"});
    scene.open();
    scene.click({900, 200});
    EXPECT_FALSE(scene.dropdown.isExpanded());
    scene.open();
    scene.open(); // a second click on the dropdown closes the list
    EXPECT_FALSE(scene.dropdown.isExpanded());
    EXPECT_TRUE(scene.changes.empty());
    EXPECT_EQ(scene.belowClicks, 0);

    scene.dropdown.interactable = false;
    scene.open();
    EXPECT_FALSE(scene.dropdown.isExpanded());
}

TEST(Dropdown, DraggingTheListScrollsItWithoutChoosing) {
    DropdownScene scene;
    std::vector<std::string> options;
    for (int i = 0; i < 20; ++i) options.push_back(std::to_string(i));
    scene.dropdown.setOptions(options);
    scene.open();
    ScrollArea& area = *scene.dropdown.listObject()->getComponent<ScrollArea>();

    // Scroll by 3 rows: the content follows the finger up.
    const glm::vec2 from = scene.row(2);
    scene.ui.pointerDown(from);
    scene.ui.pointerMove(from + glm::vec2(0, 100));
    scene.ui.pointerUp(from + glm::vec2(0, 3 * scene.dropdown.itemHeight));
    EXPECT_TRUE(scene.changes.empty());
    EXPECT_NEAR(area.verticalPosition(), 1 - 3.0f / 15.0f, 1e-4f); // 20 rows, 5 in view
    scene.click(scene.row(0));
    EXPECT_EQ(scene.changes, (std::vector<int>{3}));
}

TEST(Dropdown, ADerivedControlCanScrollTheOpenedListToTheSelection) {
    DropdownScene<ScrollingDropdown> scene;
    std::vector<std::string> years = {"Year"};
    for (int y = 2025; y > 2025 - 120; --y) years.push_back(std::to_string(y));
    scene.dropdown.setOptions(years);
    scene.dropdown.setSelectedIndex(60);
    scene.open();
    ASSERT_TRUE(scene.dropdown.isExpanded());
    ScrollArea& area = *scene.dropdown.listObject()->getComponent<ScrollArea>();
    EXPECT_NEAR(area.verticalBar->value(), 1 - 60.0f / 120.0f, 1e-5f);

    // The selected row is inside the list's view after layout.
    scene.ui.layout();
    const auto toggles = area.content->object().getComponentsInChildren<Toggle>();
    const PixelRect view = scene.dropdown.listObject()->getComponent<UiRect>()->screenRect();
    const PixelRect selected = toggles[60]->object().getComponent<UiRect>()->screenRect();
    EXPECT_TRUE(toggles[60]->isOn());
    EXPECT_GE(selected.min.y, view.min.y);
    EXPECT_LE(selected.max.y, view.max.y);
    EXPECT_EQ(scene.ui.controlAt((selected.min + selected.max) * 0.5f), toggles[60]);
}

} // namespace
} // namespace engine::test
