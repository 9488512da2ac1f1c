#pragma once
// Packs glyph bitmaps into alpha textures, row by row; a full page starts a new one. Pages grow: the
// first is 256 x 256 (a screen shows a few dozen glyphs, which fill a row or two of it), each next
// one twice the size of the last, up to 1024 x 1024, so a font shown briefly keeps a small texture
// and a text-heavy one few texture changes. Each byte is a pixel's coverage, drawn as white with
// that alpha, so a label's colour tints it.
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kFirstPageSize = 256;
    static constexpr int kLargestPageSize = 1024;

    struct Placement {
        const Texture* texture = nullptr; // null: did not fit (larger than the largest page)
        int x = 0;                        // top-left, in texture pixels
        int y = 0;
        int pageSize = 0; // the page's width and height, in pixels
    };

    // `coverage`: width x height bytes, rows top-down.
    Placement place(int width, int height, const std::uint8_t* coverage);
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    // The next page, large enough for a glyph of this size.
    void startPage(int width, int height);
    std::vector<std::shared_ptr<Texture>> pages_;
    int pageSize_ = 0; // of the last page
    int cursorX_ = 0;
    int cursorY_ = 0;
    int rowHeight_ = 0;
};

} // namespace engine
