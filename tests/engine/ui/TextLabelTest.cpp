#include "UiTestScene.h"

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

// The label covers 40..640 by 40..340 on a screen at scale 1, so its units are pixels. The
// callback captures this, so the scene has to stay where it was built.
struct LabelScene : UiTestScene {
    TextLabel& label = box("label", {40, 40}, {600, 300}).addComponent<TextLabel>();
    std::vector<TextInfo> notified;
    LabelScene() {
        label.setFontSize(40);
        label.preRender.add([this](const TextInfo& info) { notified.push_back(info); });
    }
    // Asks for size 40, the font size set in the constructor; if the two differed, setLinesPerPage
    // would give a wrong height.
    float lineHeight() { return ui.defaultFont()->metrics(40).lineHeight; }
    // Writes the height straight into the rectangle without a layout, so the new page size shows
    // after the next layout() or draw().
    void setLinesPerPage(int lines) { label.object().getComponent<UiRect>()->size.y = lines * lineHeight(); }
};

// Puts the separator between lines but not before the first or after the last: {"a", "b"} with " "
// gives "a b", and no lines give an empty string.
std::string joined(const std::vector<std::string>& lines, const std::string& separator) {
    std::string all;
    for (size_t i = 0; i < lines.size(); ++i) all += (i ? separator : "") + lines[i];
    return all;
}

TEST(TextLabel, FindsTheSystemFonts) {
    LabelScene scene;
    auto font = scene.ui.defaultFont();
    ASSERT_NE(font, nullptr);
    // An ASSERT, because the two lines below index the list; the order matters too, as the second
    // face is the fallback.
    ASSERT_EQ(font->files().size(), 2u);
    EXPECT_EQ(font->files()[0].filename(), "DejaVuSans.ttf");
    EXPECT_EQ(font->files()[1].filename(), "DroidSansFallbackFull.ttf");
    // Latin from the first face, Japanese from the fallback: both give ink.
    EXPECT_NE(font->glyph(U'A', 40).texture, nullptr);
    EXPECT_NE(font->glyph(U'日', 40).texture, nullptr);
    // A space has nothing to draw, so it has no texture, yet it must still move the pen forward.
    EXPECT_EQ(font->glyph(U' ', 40).texture, nullptr);
    EXPECT_GT(font->glyph(U' ', 40).advance, 0);
}

TEST(TextLabel, PagesALongTextAndNotifiesEachLayout) {
    LabelScene scene;
    scene.setLinesPerPage(3);
    // With wrapping off the line breaks come from the newlines alone, which makes the line count
    // exactly 7.
    scene.label.setWrapping(false);
    scene.label.setOverflow(TextLabel::Overflow::Page);
    scene.label.setText("one\ntwo\nthree\nfour\nfive\nsix\nseven");

    scene.ui.layout();
    ASSERT_EQ(scene.notified.size(), 1u);
    // Seven lines at three to a page make pages of 3, 3 and 1, so page 3 holds just "seven".
    EXPECT_EQ(scene.notified[0].pageCount, 3);
    EXPECT_EQ(scene.notified[0].lineCount, 7);
    EXPECT_EQ(scene.label.pageCount(), 3);
    EXPECT_EQ(scene.label.shownLines(), (std::vector<std::string>{"one", "two", "three"}));

    scene.ui.draw(); // nothing changed: no new layout, no notification
    EXPECT_EQ(scene.notified.size(), 1u);

    // Choosing another page only marks the label as changed; the draw that follows does the layout
    // and sends the second notification.
    scene.label.setPageToDisplay(3);
    scene.ui.draw();
    ASSERT_EQ(scene.notified.size(), 2u);
    EXPECT_EQ(scene.notified[1].pageToDisplay, 3);
    EXPECT_EQ(scene.label.shownLines(), (std::vector<std::string>{"seven"}));

    // A page past the end shows the last page; the requested number is kept as given.
    scene.label.setPageToDisplay(9);
    scene.ui.layout();
    EXPECT_EQ(scene.label.pageToDisplay(), 9);
    EXPECT_EQ(scene.label.shownLines(), (std::vector<std::string>{"seven"}));

    // A taller rectangle holds everything on one page.
    scene.setLinesPerPage(8);
    scene.ui.layout();
    // Looks at the last notification rather than an index, because the test leaves open how many
    // layouts page 9 caused.
    EXPECT_EQ(scene.notified.back().pageCount, 1);
}

TEST(TextLabel, WrapsAtSpacesAndBetweenJapaneseCharactersIntoPages) {
    const std::string latin =
        "The quick brown fox jumps over the lazy dog while the five boxing wizards jump quickly past "
        "a pack of liquor jugs and seven sphinxes of black quartz judge every vow.";
    const std::string japanese = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじ"
                                 "めした所でニャーニャー泣いていた事だけは記憶している。";
    for (const std::string& text : {latin, japanese}) {
        // A new scene for each text starts with an empty notification list, which the count after
        // the paging loop relies on.
        LabelScene scene;
        scene.setLinesPerPage(2);
        scene.label.setOverflow(TextLabel::Overflow::Page);
        scene.label.setText(text);
        scene.ui.layout();
        const int pages = scene.label.pageCount();
        // With a single page the loop below would prove nothing about paging, so the test stops
        // here.
        ASSERT_GE(pages, 2) << text;

        std::vector<std::string> all;
        for (int page = 1; page <= pages; ++page) {
            scene.label.setPageToDisplay(page);
            scene.ui.layout();
            for (const std::string& line : scene.label.shownLines()) all.push_back(line);
        }
        // With 4 pages, the first layout notifies once, asking again for page 1 adds nothing, and
        // pages 2 to 4 add three, making 4.
        EXPECT_EQ(static_cast<int>(scene.notified.size()), pages); // page 1 was laid out once only
        const bool spaced = text == latin;
        // Nothing lost or repeated; Latin breaks only at spaces, which the break takes.
        EXPECT_EQ(joined(all, spaced ? " " : ""), text);
        for (const std::string& line : all) {
            EXPECT_FALSE(line.empty());
            if (!spaced) {
                // rfind with position 0 can match only at the start, so a result of 0 means the
                // line begins with the full stop.
                EXPECT_NE(line.rfind("。", 0), 0u) << "a full stop opened a line: " << line;
            }
        }
    }
}

// Wherever the width puts the end of a line, Chinese punctuation that closes a phrase never opens
// the next line, and nothing is lost: the breaks follow the Unicode line-breaking rules.
TEST(TextLayout, ClosingPunctuationNeverStartsALineAtAnyWidth) {
    const std::u32string chinese = U"收集金币；购买角色，升级道具。每天回来领取礼物；连续五天奖励更多！";
    LabelScene scene;
    Font& font = *scene.ui.defaultFont();
    const float glyph = font.glyph(U'金', 40).advance;
    for (int columns = 2; columns <= 12; ++columns) {
        const std::vector<TextLine> lines = breakIntoLines(chinese, font, 40, glyph * static_cast<float>(columns) + 1);
        ASSERT_GE(lines.size(), 2u) << columns;
        std::u32string all;
        for (const TextLine& line : lines) {
            ASSERT_FALSE(line.glyphs.empty()) << columns;
            const char32_t first = line.glyphs.front().character;
            EXPECT_EQ(std::u32string_view(U"；，。！").find(first), std::u32string_view::npos)
                << columns << " columns: a line starts with U+" << std::hex << static_cast<unsigned>(first);
            for (const auto& placed : line.glyphs) all += placed.character;
        }
        EXPECT_EQ(all, chinese) << columns;
    }
}

// A caption two lines tall shrinks a word too long for its width instead of cutting it in two,
// and wraps where there are words to wrap.
TEST(TextLabel, ShrinkingKeepsAWordWhole) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {{"Персонажи", {"Персонажи"}},
                 {"Confidentialité", {"Confidentialité"}},
                 {"Lire la politique", {"Lire la", "politique"}}};
    for (const auto& c : cases) {
        LabelScene scene;
        scene.label.object().getComponent<UiRect>()->size = {160, 2.2f * scene.lineHeight()};
        scene.label.setShrinkToFit(true);
        scene.label.setText(c.text);
        scene.ui.layout();
        EXPECT_EQ(scene.label.shownLines(), c.lines) << c.text;
    }
}

TEST(TextLabel, ForceRebuildLaysOutAtOnce) {
    LabelScene scene;
    scene.ui.layout();
    // Drops whatever the first layout reported, so the count below belongs to forceRebuild.
    scene.notified.clear();
    scene.label.setText("a\nb");
    scene.label.forceRebuild();
    ASSERT_EQ(scene.notified.size(), 1u);
    EXPECT_EQ(scene.notified[0].lineCount, 2);
    scene.ui.layout();
    // forceRebuild has used up the pending change, so an ordinary layout afterwards finds nothing
    // to do.
    EXPECT_EQ(scene.notified.size(), 1u);

    // A label never laid out yet places the whole UI to know its rectangle.
    TextLabel& fresh = scene.box("fresh", {0, 0}, {100, 100}).addComponent<TextLabel>();
    int freshLayouts = 0;
    fresh.preRender.add([&](const TextInfo&) { ++freshLayouts; });
    fresh.setText("x");
    fresh.forceRebuild();
    // Placing the whole UI and rebuilding the label must not lay the same text out twice.
    EXPECT_EQ(freshLayouts, 1);
}

TEST(TextLabel, AlignsLinesInsideTheRectangle) {
    LabelScene scene;
    scene.label.setWrapping(false);
    scene.label.setText("ab");
    // Draws, then takes the bounding box of every vertex in the batch. This works because the
    // label is the only thing drawn in the scene. The extreme start values are replaced by the
    // first vertex; with none they would stay and fail the checks.
    auto inkSpan = [&] {
        scene.ui.draw();
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto& v : scene.ui.batch().vertices()) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        return std::pair(lo, hi);
    };
    auto [leftLo, leftHi] = inkSpan();
    // The tolerances leave room for the gap between a glyph's ink and its line box, which is
    // larger vertically than at the sides.
    EXPECT_NEAR(leftLo.x, 40, 4);
    EXPECT_NEAR(leftHi.y, 340, 12); // top of the rectangle at 40 + 300
    scene.label.setAlignment(TextLabel::HorizontalAlign::Right, TextLabel::VerticalAlign::Bottom);
    auto [rightLo, rightHi] = inkSpan();
    EXPECT_NEAR(rightHi.x, 640, 4);
    EXPECT_NEAR(rightLo.y, 40, 12);
    scene.label.setAlignment(TextLabel::HorizontalAlign::Center, TextLabel::VerticalAlign::Middle);
    auto [midLo, midHi] = inkSpan();
    // The middle of the ink is compared, so its width does not matter: (40 + 640) / 2 = 340 across
    // and (40 + 340) / 2 = 190 up.
    EXPECT_NEAR((midLo.x + midHi.x) / 2, 340, 3);
    EXPECT_NEAR((midLo.y + midHi.y) / 2, 190, 12);
}

// Glyphs of 60 x 60 pixels fill the first pages after a few rows: each next page is twice the size of
// the last up to the largest, no two glyphs share a pixel, and each lies in its page with its bytes.
TEST(GlyphAtlas, PagesGrowToTheLargestAndEveryGlyphKeepsItsOwnPixels) {
    GlyphAtlas atlas;
    struct Placed {
        GlyphAtlas::Placement at;
        std::uint8_t value;
    };
    std::vector<Placed> placed;
    // Stops as soon as a fifth page exists, so the last glyph placed is the one that opened it.
    for (int i = 0; atlas.pages().size() < 5; ++i) {
        // Values run from 1 to 250 and start again, never 0, so an untouched blank pixel cannot
        // pass for a glyph's own.
        const auto value = static_cast<std::uint8_t>(1 + i % 250);
        const std::vector<std::uint8_t> coverage(60 * 60, value);
        placed.push_back({atlas.place(60, 60, coverage.data()), value});
        ASSERT_NE(placed.back().at.texture, nullptr);
    }
    std::vector<int> sizes;
    for (const auto& page : atlas.pages()) sizes.push_back(page->width());
    EXPECT_EQ(sizes, (std::vector<int>{256, 512, 1024, 1024, 1024}));
    for (size_t i = 0; i < placed.size(); ++i) {
        const GlyphAtlas::Placement& a = placed[i].at;
        EXPECT_EQ(a.pageSize, a.texture->width());
        // A glyph covers x to x + 59, so these bounds keep a one-pixel margin at the page border.
        // On a 256 page the largest x is 195: the glyph ends at column 254 and column 255 stays
        // free.
        EXPECT_TRUE(a.x >= 1 && a.y >= 1 && a.x + 61 <= a.pageSize && a.y + 61 <= a.pageSize) << i;
        // Reads the glyph's last pixel, in the far corner, which would hold another value if rows
        // were copied with the wrong stride.
        EXPECT_EQ(a.texture->pixels()[static_cast<size_t>(a.y + 59) * a.pageSize + a.x + 59], placed[i].value) << i;
        for (size_t j = 0; j < i; ++j) {
            const GlyphAtlas::Placement& b = placed[j].at;
            // Two glyphs are apart on different pages, or when one starts at or beyond the other's
            // end. At x = 1 and x = 61 they touch without sharing a pixel.
            const bool apart =
                a.texture != b.texture || a.x >= b.x + 60 || b.x >= a.x + 60 || a.y >= b.y + 60 || b.y >= a.y + 60;
            ASSERT_TRUE(apart) << i << " overlaps " << j;
        }
    }

    GlyphAtlas fresh;
    const std::vector<std::uint8_t> big(600 * 300, 7);
    // A width of 600 fits neither 256 nor 512, so 1024 is the first size in the doubling with
    // room.
    EXPECT_EQ(fresh.place(600, 300, big.data()).pageSize, 1024)
        << "a glyph larger than the first page gets a larger one";
    const std::vector<std::uint8_t> huge(1100 * 10, 7);
    EXPECT_EQ(fresh.place(1100, 10, huge.data()).texture, nullptr) << "wider than the largest page";
}

// A font's glyphs on every page of its atlas point at their own ink.
TEST(GlyphAtlas, AFontsGlyphsOnLaterPagesPointAtTheirInk) {
    LabelScene scene;
    auto font = scene.ui.defaultFont();
    ASSERT_NE(font, nullptr);
    // Pointers are kept while later letters are still being added, so this relies on the font's
    // glyph references staying valid as it grows.
    std::vector<const Font::Glyph*> glyphs;
    for (char32_t c = U'A'; c <= U'Z'; ++c) glyphs.push_back(&font->glyph(c, 120));
    for (char32_t c = U'a'; c <= U'z'; ++c) glyphs.push_back(&font->glyph(c, 120));
    ASSERT_GE(font->atlas().pages().size(), 2u) << "enough large glyphs to fill the first page";
    for (const Font::Glyph* g : glyphs) {
        ASSERT_NE(g->texture, nullptr);
        const int size = g->texture->width();
        // Texture coordinates times the page width give pixels: 0.25 on a 512 page is 128. Using
        // the wrong page's size would make the extent differ from the glyph's size.
        const glm::vec2 topLeft = g->uvTopLeft * static_cast<float>(size);
        const glm::vec2 bottomRight = g->uvBottomRight * static_cast<float>(size);
        EXPECT_NEAR(bottomRight.x - topLeft.x, g->size.x, 0.01f);
        EXPECT_NEAR(bottomRight.y - topLeft.y, g->size.y, 0.01f);
        ASSERT_LE(bottomRight.x, static_cast<float>(size));
        ASSERT_LE(bottomRight.y, static_cast<float>(size));
        // The bounding box is trimmed to the ink: its first row has some.
        int ink = 0;
        // Rounded because the product can fall just below a whole number, and truncating would
        // then read the row above.
        const auto row = static_cast<size_t>(std::lround(topLeft.y)) * static_cast<size_t>(size);
        for (int x = static_cast<int>(std::lround(topLeft.x)); x < static_cast<int>(std::lround(bottomRight.x)); ++x)
            ink += g->texture->pixels()[row + static_cast<size_t>(x)];
        EXPECT_GT(ink, 0);
    }
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    // One malformed sequence becomes one replacement character, however many bytes it had. The
    // literal after \xFF is split because a hex escape would otherwise take the following b as
    // another digit.
    const struct {
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"Aé日😀", U"Aé日😀"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"}, // not a lead byte
        {"\xE6\x97"
         "x",
         U"\uFFFDx"},                    // cut short
        {"\xC0\xAF", U"\uFFFD"},         // overlong
        {"\xED\xA0\x80", U"\uFFFD"},     // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"}, // above U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected);
        // Replaced input is left out of the round trip, since U+FFFD encodes to its own three
        // bytes and not to the malformed ones.
        if (c.expected.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(encodeUtf8(c.expected), c.bytes);
        }
    }
}

} // namespace
} // namespace engine::test
