/*
 * Draws one UI panel into an off-screen picture and then counts the pixels that differ from the
 * background, to show that Latin, Cyrillic, Greek and Japanese text leaves visible ink. A scene
 * struct builds the world, the UI system and a canvas, and its helper hangs rectangles under that
 * canvas or under a given parent. The frame has to be rendered before rectangles and line counts
 * are read. The picture is also written out as a PNG for a person to look at.
 */
#include "../render/OffscreenView.h"

#include "engine/render/ImageFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>
#include <iostream>

namespace engine::test {
namespace {

// A white rounded square, radius 16 of 64 pixels, for sliced panels and buttons.
std::shared_ptr<UiSprite> roundedSprite() {
    constexpr int n = 64;
    constexpr float r = 16;
    std::vector<std::uint8_t> rgba(n * n * 4, 255);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // The nearest point of the inner square 16..48 to this pixel's centre. Along a
            // straight edge it differs on one axis, in a corner on both, so the distance below
            // rounds the corners alone.
            const float cx = std::clamp(x + 0.5f, r, n - r);
            const float cy = std::clamp(y + 0.5f, r, n - r);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Alpha falls from 1 to 0 over one pixel around the radius, which smooths the curve.
            // At (0, 0) the distance is about 21.9, so 16 - 21.9 + 0.5 clamps to 0; at (0, 32) it
            // is 15.5, which gives exactly 1 and so 255.
            rgba[(y * n + x) * 4 + 3] = static_cast<std::uint8_t>(std::clamp(r - d + 0.5f, 0.0f, 1.0f) * 255);
        }
    }
    return UiSprite::fromTexture(std::make_shared<Texture>(n, n, std::move(rgba)), glm::vec2(0.5f), 100, glm::vec4(r));
}

// Pixels of a screen rectangle (bottom-left origin) that differ clearly from a colour.
int inkIn(const testing::Picture& picture, const PixelRect& area, glm::vec3 paper) {
    int ink = 0;
    // The upper bounds are exclusive, so an empty rectangle counts 0. The rectangle must lie
    // within the picture, since nothing here clips it.
    for (int y = static_cast<int>(area.min.y); y < static_cast<int>(area.max.y); ++y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x) {
            // Picture rows run from the top while the area counts from the bottom, so y = 0 reads
            // row height - 1. The dark label colour lies about 1.36 from the paper, well over the
            // 0.3 threshold.
            if (glm::distance(testing::rgb(picture.at(x, picture.height - 1 - y)), paper) > 0.3f) ++ink;
        }
    }
    return ink;
}

// Members are initialised in the order they are declared: the view owns the world, and the UI
// system and canvas are made in it. Reordering them would use references before they are bound.
struct ScreenshotScene {
    testing::OffscreenView view{720, 1280};
    World& world = *view.world;
    UiSystem& ui = world.addSystem<UiSystem>(world, glm::vec2(720, 1280));
    SceneObject& canvas = [this]() -> SceneObject& {
        SceneObject& c = world.createObject("canvas");
        c.addComponent<Canvas>();
        return c;
    }();
    SceneObject& box(const std::string& name, glm::vec2 position, glm::vec2 size, SceneObject* parent = nullptr) {
        SceneObject& o = world.createObject(name, parent ? parent : &canvas);
        UiRect& r = o.addComponent<UiRect>();
        r.anchorMin = r.anchorMax = r.pivot = glm::vec2(0);
        r.anchoredPosition = position;
        r.size = size;
        return o;
    }
};

TEST(UiScreenshot, PanelWithAButtonAndTextInLatinAndJapanese) {
    ScreenshotScene scene;
    auto rounded = roundedSprite();
    const glm::vec3 paper(0.97f, 0.96f, 0.92f);

    // The 720 x 1280 screen is two thirds of the 1080 x 1920 reference, so this panel covers
    // pixels 60..660 by 240..1040.
    SceneObject& panel = scene.box("panel", {90, 360}, {900, 1200});
    Image& panelImage = panel.addComponent<Image>();
    panelImage.sprite = rounded;
    panelImage.drawMode = Image::DrawMode::Sliced;
    // The panel is tinted with the same colour that inkIn later takes as background.
    panelImage.color = glm::vec4(paper, 1);

    auto label = [&](const std::string& name, glm::vec2 at, glm::vec2 size, const std::string& text, float fontSize,
                     SceneObject* parent) -> TextLabel& {
        TextLabel& l = scene.box(name, at, size, parent).addComponent<TextLabel>();
        l.setText(text);
        l.setFontSize(fontSize);
        l.color = {0.15f, 0.15f, 0.2f, 1};
        return l;
    };
    TextLabel& title = label("title", {60, 1020}, {780, 120}, "Lane Runner", 84, &panel);
    title.setAlignment(TextLabel::HorizontalAlign::Center, TextLabel::VerticalAlign::Middle);
    TextLabel& latin =
        label("latin", {60, 700}, {780, 300},
              "Welcome, runner! Ça va? Straße, Привет, мир! Γειά σου, κόσμε. Tap the button to start.", 48, &panel);
    TextLabel& japanese =
        label("japanese", {60, 380}, {780, 300},
              "ようこそ、ランナー！ボタンを押してゲームを始めましょう。日本語の文章も折り返します。", 48, &panel);

    SceneObject& buttonObject = scene.box("button", {200, 120}, {500, 160}, &panel);
    Image& buttonImage = buttonObject.addComponent<Image>();
    buttonImage.sprite = rounded;
    buttonImage.drawMode = Image::DrawMode::Sliced;
    buttonImage.color = {0.2f, 0.45f, 0.85f, 1};
    buttonObject.addComponent<Button>();
    TextLabel& caption = label("caption", {0, 0}, {500, 160}, "Play / スタート", 56, &buttonObject);
    caption.color = {1, 1, 1, 1};
    caption.setAlignment(TextLabel::HorizontalAlign::Center, TextLabel::VerticalAlign::Middle);

    // Rendering also lays the UI out, which the rectangles and line counts read below depend on.
    const testing::Picture picture = scene.view.frame();
    const auto path = std::filesystem::current_path() / "ui_panel_screenshot.png";
    writePng(path, picture.width, picture.height, picture.rgba);
    std::cout << "screenshot: " << path.string() << "\n";

    // Both scripts leave ink inside their labels, and several lines of it.
    auto rectOf = [](const TextLabel& l) { return l.object().getComponent<UiRect>()->screenRect(); };
    const int latinInk = inkIn(picture, rectOf(latin), paper);
    const int japaneseInk = inkIn(picture, rectOf(japanese), paper);
    EXPECT_GT(latinInk, 2000);
    EXPECT_GT(japaneseInk, 2000);
    EXPECT_GE(latin.info().lineCount, 2);
    EXPECT_GE(japanese.info().lineCount, 2);
    // The caption sits on the button, so its ink is measured against the button's blue instead of
    // the paper.
    EXPECT_GT(inkIn(picture, rectOf(caption), glm::vec3(0.2f, 0.45f, 0.85f)), 300);
}

} // namespace
} // namespace engine::test
