#include "engine/ui/GlyphAtlas.h"

namespace engine {

namespace {
constexpr int kPadding = 1; // keeps linear filtering from bleeding neighbours into a glyph
}

void GlyphAtlas::startPage() {
    pages_.push_back(std::make_shared<Texture>(kPageSize, kPageSize, std::vector<std::uint8_t>(),
                                               Texture::Filter::Linear, Texture::Format::Alpha));
    cursorX_ = cursorY_ = kPadding;
    rowHeight_ = 0;
}

GlyphAtlas::Placement GlyphAtlas::place(int width, int height, const std::uint8_t* coverage) {
    if (width <= 0 || height <= 0 || width + 2 * kPadding > kPageSize || height + 2 * kPadding > kPageSize) return {};
    if (pages_.empty()) startPage();
    if (cursorX_ + width + kPadding > kPageSize) {
        cursorX_ = kPadding;
        cursorY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (cursorY_ + height + kPadding > kPageSize) startPage();
    Texture& page = *pages_.back();
    page.updateRegion(cursorX_, cursorY_, width, height, coverage);
    Placement placed{&page, cursorX_, cursorY_};
    cursorX_ += width + kPadding;
    rowHeight_ = std::max(rowHeight_, height);
    return placed;
}

} // namespace engine
