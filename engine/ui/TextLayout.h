#pragma once
// Breaks a text into lines for one font and pixel size: at explicit line feeds, and when wrapping,
// where the Unicode line-breaking rules allow (after spaces, between CJK characters, which need no
// spaces, never before closing punctuation), or inside a word too long for a line.
#include "engine/ui/Font.h"

#include <string>
#include <vector>

namespace engine {

struct TextLine {
    struct Placed {
        const Font::Glyph* glyph;
        float x; // pen position from the line's start, pixels
        char32_t character;
    };
    std::vector<Placed> glyphs;
    float width = 0;         // without trailing spaces
    bool splitsWord = false; // it ends inside a word too long for a line
};

// maxWidth <= 0: no wrapping.
std::vector<TextLine> breakIntoLines(const std::u32string& text, Font& font, int pixelSize, float maxWidth);

} // namespace engine
