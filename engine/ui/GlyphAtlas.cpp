/*
 * Packs glyph bitmaps into texture pages in rows, left to right and top to bottom. Only the last
 * page is filled; earlier ones stay in pages_, so the texture pointers in older placements remain
 * valid.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kPadding = 1; // keeps linear filtering from bleeding neighbours into a glyph

bool fits(int width, int height, int pageSize) {
    return width + 2 * kPadding <= pageSize && height + 2 * kPadding <= pageSize;
}
} // namespace

void GlyphAtlas::startPage(int width, int height) {
    // Each new page doubles the last one's size up to the largest, and doubles further if the
    // glyph still doesn't fit.
    int size = pages_.empty() ? kFirstPageSize : std::min(pageSize_ * 2, kLargestPageSize);
    while (size < kLargestPageSize && !fits(width, height, size)) size *= 2;
    pages_.push_back(std::make_shared<Texture>(size, size, std::vector<std::uint8_t>(), Texture::Filter::Linear,
                                               Texture::Format::Alpha));
    pageSize_ = size;
    cursorX_ = cursorY_ = kPadding;
    rowHeight_ = 0;
}

GlyphAtlas::Placement GlyphAtlas::place(int width, int height, const std::uint8_t* coverage) {
    if (width <= 0 || height <= 0 || !fits(width, height, kLargestPageSize)) return {};
    if (pages_.empty()) startPage(width, height);
    // On a page of 256 with the cursor at 240, a glyph 20 wide needs 261, so it starts a new row
    // below the tallest glyph of this one.
    if (cursorX_ + width + kPadding > pageSize_) {
        cursorX_ = kPadding;
        cursorY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (cursorY_ + height + kPadding > pageSize_ || !fits(width, height, pageSize_)) startPage(width, height);
    Texture& page = *pages_.back();
    page.updateRegion(cursorX_, cursorY_, width, height, coverage);
    Placement placed{&page, cursorX_, cursorY_, pageSize_};
    cursorX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    return placed;
}

} // namespace engine
