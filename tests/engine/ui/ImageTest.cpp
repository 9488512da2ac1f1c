/*
 * Checks what an Image draws by reading the triangles it puts in the overlay batch, so no GPU is
 * needed. The fill and slice tests sum the triangles into a covered area and an extent, while the
 * others look at single vertices, texture coordinates and colours. Positions grow upward from the
 * bottom-left, but texture v is counted from the top. Every draw starts the batch afresh, so
 * counts after a second draw are for that draw alone.
 */
#include "UiTestScene.h"

#include "engine/render/OverlayBatch.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace engine::test {
namespace {

// Area covered by the batch's triangles, and the extent of their corners.
struct Coverage {
    float area = 0;
    // The extent starts inside out so that the first corner replaces both ends. With no triangles
    // it stays that way, which is what the "empty" fill case expects.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
};

Coverage coverageOf(const OverlayBatch& batch) {
    Coverage c;
    const auto& v = batch.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
        // Half the absolute cross product, so winding does not matter. Corners (0,0), (50,0),
        // (50,100) give 2500, and two such triangles make a 50 x 100 strip. Overlapping triangles
        // would count twice.
        c.area += std::abs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        for (int k = 0; k < 3; ++k) {
            c.min = glm::min(c.min, v[i + k].position);
            c.max = glm::max(c.max, v[i + k].position);
        }
    }
    return c;
}

struct ImageScene : UiTestScene {
    Image& image = box("image", {0, 0}, {200, 100}).addComponent<Image>();
    Coverage draw() {
        ui.draw();
        return coverageOf(ui.batch());
    }
};

TEST(Image, FillAmountIsClampedToZeroToOne) {
    // NaN fails every ordered comparison, so a plain clamp would let it through; it has to end as
    // 0.
    const struct {
        float given, kept;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    Image image;
    for (const auto& c : cases) {
        image.setFillAmount(c.given);
        EXPECT_EQ(image.fillAmount(), c.kept) << c.given;
    }
}

TEST(Image, FilledImagesCoverTheFilledPartOnly) {
    struct FillCase {
        const char* name;
        Image::FillMethod method;
        // The meaning depends on the method: 0 is the left for Horizontal, the bottom for
        // Radial180 and the bottom-left corner for Radial90, while 2 is the top for Radial360.
        int origin;
        float amount;
        float expectedArea;    // of the 200 x 100 rectangle
        glm::vec2 expectedMin; // extent of the drawn part
        glm::vec2 expectedMax;
    };
    // Area and extent are both needed. Half of Radial90 is a triangle cut along the diagonal: it
    // covers 10000 of the 20000 but still reaches the whole rectangle's extent. The Horizontal
    // quarters have equal areas, 50 x 100, and differ only in their extent.
    const FillCase cases[] = {
        {"horizontal from the left", Image::FillMethod::Horizontal, 0, 0.25f, 5000, {0, 0}, {50, 100}},
        {"horizontal from the right", Image::FillMethod::Horizontal, 1, 0.25f, 5000, {150, 0}, {200, 100}},
        {"vertical from the top", Image::FillMethod::Vertical, 1, 0.5f, 10000, {0, 50}, {200, 100}},
        {"empty", Image::FillMethod::Horizontal, 0, 0, 0, {1e9f, 1e9f}, {-1e9f, -1e9f}},
        {"radial half, clockwise from the top", Image::FillMethod::Radial360, 2, 0.5f, 10000, {100, 0}, {200, 100}},
        {"radial quarter from the top", Image::FillMethod::Radial360, 2, 0.25f, 5000, {100, 50}, {200, 100}},
        {"radial whole", Image::FillMethod::Radial360, 0, 1, 20000, {0, 0}, {200, 100}},
        {"radial 90 from the bottom-left", Image::FillMethod::Radial90, 0, 0.5f, 10000, {0, 0}, {200, 100}},
        {"radial 180 from the bottom, half", Image::FillMethod::Radial180, 0, 0.5f, 10000, {0, 0}, {100, 100}},
    };
    for (const FillCase& c : cases) {
        ImageScene scene;
        scene.image.drawMode = Image::DrawMode::Filled;
        scene.image.fillMethod = c.method;
        scene.image.fillOrigin = c.origin;
        scene.image.setFillAmount(c.amount);
        const Coverage cov = scene.draw();
        EXPECT_NEAR(cov.area, c.expectedArea, 1.0f) << c.name;
        EXPECT_NEAR(cov.min.x, c.expectedMin.x, 0.01f) << c.name;
        EXPECT_NEAR(cov.min.y, c.expectedMin.y, 0.01f) << c.name;
        EXPECT_NEAR(cov.max.x, c.expectedMax.x, 0.01f) << c.name;
        EXPECT_NEAR(cov.max.y, c.expectedMax.y, 0.01f) << c.name;
    }
}

TEST(Image, SlicedKeepsTheBorderAndShrinksItWhenTooSmall) {
    ImageScene scene;
    // The pixel data is left empty because these checks use only the texture's size, never a
    // texel.
    auto texture = std::make_shared<Texture>(64, 64, std::vector<std::uint8_t>());
    scene.image.sprite = UiSprite::fromTexture(texture, glm::vec2(0.5f), 100, glm::vec4(16));
    scene.image.drawMode = Image::DrawMode::Sliced;
    scene.draw();
    const auto& v = scene.ui.batch().vertices();
    // Three by three cells, each of two triangles with six vertices.
    ASSERT_EQ(v.size(), 9u * 6u);
    // First quad: the bottom-left corner at the border's own size, showing the sprite's corner.
    EXPECT_EQ(v[0].position, glm::vec2(0, 0));
    EXPECT_EQ(v[2].position, glm::vec2(16, 16));
    // The border takes 16 / 64 = 0.25 of the texture. Seen from the top, a point 16 pixels above
    // the bottom edge is at v = 0.75.
    EXPECT_EQ(v[2].uv, glm::vec2(0.25f, 0.75f));

    // 20 units high: the two 16-unit borders share the height evenly, the middle row vanishes.
    scene.image.object().getComponent<UiRect>()->size = {200, 20};
    scene.draw();
    // Each border shrinks to 10. The area must be exactly 200 x 20: borders left at 16 would
    // overlap and add more.
    const Coverage cov = coverageOf(scene.ui.batch());
    EXPECT_NEAR(cov.area, 200 * 20, 0.5f);
    EXPECT_EQ(cov.max.y, 20);
}

TEST(Image, ASpriteShowsItsPartOfTheTextureAndTilesCutTheLastTiles) {
    ImageScene scene;
    auto texture = std::make_shared<Texture>(64, 64, std::vector<std::uint8_t>());
    // The top-left 32 x 16 pixels, as a renderer sprite.
    scene.image.sprite = UiSprite::fromSprite(Sprite(texture, glm::vec4(0, 0, 32, 16)));
    scene.draw();
    // The reference is to the batch's own vertex list, so after the second draw below it shows the
    // new vertices.
    const auto& v = scene.ui.batch().vertices();
    ASSERT_EQ(v.size(), 6u);
    // The sprite's rectangle is measured from the texture's top-left, so its bottom edge is at v =
    // 16 / 64 = 0.25 and its right edge at u = 32 / 64 = 0.5.
    EXPECT_EQ(v[0].uv, glm::vec2(0, 0.25f)); // bottom-left corner
    EXPECT_EQ(v[2].uv, glm::vec2(0.5f, 0));  // top-right corner

    // 64-unit tiles over 200 x 100: four columns by two rows, the last ones cut to what is left.
    scene.image.sprite = UiSprite::fromTexture(texture);
    scene.image.drawMode = Image::DrawMode::Tiled;
    scene.draw();
    ASSERT_EQ(v.size(), 8u * 6u);
    // The third vertex of a quad is its top-right corner, which in the last six vertices is the
    // fourth from the end.
    const OverlayVertex& lastTopRight = v[v.size() - 4];
    EXPECT_EQ(lastTopRight.position, glm::vec2(200, 100));
    // The width leaves 200 - 3 * 64 = 8 for the last column and the height 100 - 64 = 36 for the
    // last row. A cut tile keeps its lower-left part, so v stops 36 pixels above the bottom.
    EXPECT_NEAR(lastTopRight.uv.x, 8.0f / 64.0f, 1e-6f);
    EXPECT_NEAR(lastTopRight.uv.y, 1 - 36.0f / 64.0f, 1e-6f);
}

TEST(Image, ColourIsTintedAndPictureLessImagesDrawPlainColour) {
    ImageScene scene;
    scene.image.color = {1, 0, 0, 0.5f};
    scene.image.tint = {0.5f, 1, 1, 1};
    scene.draw();
    ASSERT_EQ(scene.ui.batch().runs().size(), 1u);
    EXPECT_EQ(scene.ui.batch().runs()[0].texture, nullptr);
    // Colour and tint multiply per channel, here with alpha 0.5 * 1.
    EXPECT_EQ(scene.ui.batch().vertices()[0].color, glm::vec4(0.5f, 0, 0, 0.5f));
}

} // namespace
} // namespace engine::test
