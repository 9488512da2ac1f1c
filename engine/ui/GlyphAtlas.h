#pragma once
// Packs glyph bitmaps into 1024 x 1024 alpha textures, row by row; a full page starts a new one.
// Each byte is a pixel's coverage, drawn as white with that alpha, so a label's colour tints it.
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    struct Placement {
        const Texture* texture = nullptr; // null: did not fit (larger than a page)
        int x = 0;                        // top-left, in texture pixels
        int y = 0;
    };

    // `coverage`: width x height bytes, rows top-down.
    Placement place(int width, int height, const std::uint8_t* coverage);
    const std::vector<std::shared_ptr<Texture>>& pages() const { return pages_; }

private:
    void startPage();
    std::vector<std::shared_ptr<Texture>> pages_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int rowHeight_ = 0;
};

} // namespace engine
