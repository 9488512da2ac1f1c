// Small value types of the renderer: material properties, sprite rectangles, the display's focus.
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

// Checks three small value types through their public calls alone, each test with objects of its
// own. The material test writes properties by name and reads them back, the sprite test turns a
// pixel rectangle into texture coordinates, and the display test sends focus reports to two
// listeners and compares the order of the calls.
TEST(Material, PropertiesByNameWithFallbacksAndCopiesAreIndependent) {
    engine::Material m("curved");
    EXPECT_EQ(m.getFloat("_Dist", 7.0f), 7.0f);
    EXPECT_EQ(m.getColor("_Color"), glm::vec4(1.0f)) << "colours fall back to white";
    m.setFloat("_Dist", 60.0f);
    m.setVector("_QOffset", {3, -1, 0, 0});
    m.setFloat("_Dist", 50.0f); // overwrites, does not add
    EXPECT_EQ(m.properties().size(), 2u);
    EXPECT_EQ(m.getFloat("_Dist"), 50.0f);
    EXPECT_EQ(m.getVector("_QOffset"), glm::vec4(3, -1, 0, 0));
    EXPECT_TRUE(m.hasProperty("_QOffset"));
    EXPECT_FALSE(m.hasProperty("_qoffset")) << "names are exact";

    engine::Material copy = m;
    copy.setFloat("_Dist", 1.0f);
    EXPECT_EQ(m.getFloat("_Dist"), 50.0f);
}

TEST(Sprite, CornerUvsFollowTheRectangleFromTheTopLeft) {
    auto texture = std::make_shared<engine::Texture>(100, 50, std::vector<std::uint8_t>{});
    // The rectangle counts pixels from the texture's top left. Left is 10 / 100 = 0.1 and right
    // (10 + 40) / 100 = 0.5; top is 5 / 50 = 0.1 and bottom (5 + 20) / 50 = 0.5. At 20 pixels per
    // unit, 40 by 20 pixels measure 2 by 1 units.
    engine::Sprite sprite(texture, glm::vec4(10, 5, 40, 20), glm::vec2(0, 1), 20.0f);
    glm::vec2 uv[4];
    sprite.cornerUvs(uv);
    EXPECT_EQ(uv[0], glm::vec2(0.1f, 0.5f)); // bottom-left
    EXPECT_EQ(uv[1], glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(uv[2], glm::vec2(0.5f, 0.1f)); // top-right
    EXPECT_EQ(uv[3], glm::vec2(0.1f, 0.1f));
    EXPECT_EQ(sprite.sizeInUnits(), glm::vec2(2, 1));

    engine::Sprite whole(texture);
    EXPECT_EQ(whole.rect(), glm::vec4(0, 0, 100, 50));
    EXPECT_EQ(whole.pivot(), glm::vec2(0.5f));
}

TEST(Display, FocusChangesReachListenersOnceEvenWhenOneLeavesMeanwhile) {
    engine::Display display;
    std::vector<std::string> calls;
    int second = 0;
    display.addFocusListener([&](bool focused) {
        calls.push_back(focused ? "a:on" : "a:off");
        // Runs while the display is still going through its listeners. b hears the change during
        // which it is removed, but not the next one, where this line removes an id that is already
        // gone.
        display.removeFocusListener(second);
    });
    second = display.addFocusListener([&](bool focused) { calls.push_back(focused ? "b:on" : "b:off"); });
    display.reportFocus(true); // no change
    display.reportFocus(false);
    display.reportFocus(false);
    display.reportFocus(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:off", "b:off", "a:on"}));
    EXPECT_TRUE(display.focused());

    display.setVSyncCount(-2);
    EXPECT_EQ(display.vSyncCount(), 0);
}

} // namespace
