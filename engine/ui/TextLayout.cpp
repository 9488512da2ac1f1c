/*
 * Fills lines greedily: each character goes at the running pen position until one would pass the
 * limit, then the line is cut at its last allowed break and the part after the cut starts the next
 * line. The line's glyphs, their characters and their indexes in the text are parallel arrays, so
 * whatever cuts one must cut all three. Glyphs are held by pointer, so the lines depend on the
 * font that supplied them.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/LineBreaks.h"

#include <memory>

namespace engine {

namespace {

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

} // namespace

std::vector<TextLine> breakIntoLines(const std::u32string& text, Font& font, int pixelSize, float maxWidth) {
    std::vector<TextLine> lines;
    TextLine line;
    std::vector<char32_t> chars; // the characters of `line`, for choosing a break
    std::vector<size_t> at;      // and where each stands in `text`
    const std::vector<bool> breakBefore = maxWidth > 0 ? lineBreaks(text) : std::vector<bool>();
    float pen = 0;
    // Measured to the end of the last character that is not a space; a line holding only spaces
    // has width 0.
    auto widthOf = [](const TextLine& l, const std::vector<char32_t>& cs) {
        for (size_t i = cs.size(); i-- > 0;) {
            if (!isSpace(cs[i])) return l.glyphs[i].x + l.glyphs[i].glyph->advance;
        }
        return 0.0f;
    };
    // Runs for empty lines too, so an empty text gives one line and "a\n" gives two.
    auto finish = [&] {
        line.width = widthOf(line, chars);
        lines.push_back(std::move(line));
        line = TextLine{};
        chars.clear();
        at.clear();
        pen = 0;
    };
    for (size_t index = 0; index < text.size(); ++index) {
        const char32_t c = text[index];
        if (c == U'\r') continue;
        if (c == U'\n') {
            finish();
            continue;
        }
        const Font::Glyph& g = font.glyph(c, pixelSize);
        // Spaces may hang past the limit, and a line's first glyph is accepted however wide it is,
        // so even a tiny limit makes progress.
        const bool overflows = maxWidth > 0 && !isSpace(c) && !line.glyphs.empty() && pen + g.advance > maxWidth;
        if (overflows) {
            // The last place before this character where the line may break.
            size_t cut = 0;
            for (size_t i = chars.size(); i > 0; --i) {
                // i equal to chars.size() means a break just before the incoming character, which
                // is not in `at` yet. Stopping above 0 avoids a break that would leave the line
                // empty.
                if (breakBefore[i < chars.size() ? at[i] : index]) {
                    cut = i;
                    break;
                }
            }
            const bool splitsWord = cut == 0;
            if (splitsWord) cut = chars.size(); // one long word: break it here
            TextLine rest;
            std::vector<char32_t> restChars(chars.begin() + static_cast<long>(cut), chars.end());
            std::vector<size_t> restAt(at.begin() + static_cast<long>(cut), at.end());
            // With glyphs at 0, 10, 20 and 30, the pen at 40 and a cut at 3, the shift is 30: the
            // last glyph moves to 0 and the new pen is 10.
            const float shift = cut < line.glyphs.size() ? line.glyphs[cut].x : pen;
            for (size_t i = cut; i < line.glyphs.size(); ++i) {
                rest.glyphs.push_back({line.glyphs[i].glyph, line.glyphs[i].x - shift, line.glyphs[i].character});
            }
            // Spaces where the line breaks belong to neither line.
            while (cut > 0 && isSpace(chars[cut - 1])) --cut;
            line.glyphs.resize(cut);
            chars.resize(cut);
            at.resize(cut);
            const float restPen = pen - shift;
            line.splitsWord = splitsWord;
            finish();
            line = std::move(rest);
            chars = std::move(restChars);
            at = std::move(restAt);
            pen = restPen;
            // Spaces left at the start of the new line would indent it.
            size_t lead = 0;
            while (lead < chars.size() && isSpace(chars[lead])) ++lead;
            if (lead > 0) {
                const float s = lead < line.glyphs.size() ? line.glyphs[lead].x : pen;
                line.glyphs.erase(line.glyphs.begin(), line.glyphs.begin() + static_cast<long>(lead));
                chars.erase(chars.begin(), chars.begin() + static_cast<long>(lead));
                at.erase(at.begin(), at.begin() + static_cast<long>(lead));
                for (auto& p : line.glyphs) p.x -= s;
                pen -= s;
            }
        }
        line.glyphs.push_back({&g, pen, c});
        chars.push_back(c);
        at.push_back(index);
        pen += g.advance;
    }
    finish();
    return lines;
}

} // namespace engine
