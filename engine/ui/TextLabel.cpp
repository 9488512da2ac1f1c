/*
 * Lays text out into glyph vertices relative to the rectangle's top-left corner and draws from
 * them until something changes. The setters only mark the label; the next layout, or forceRebuild,
 * breaks the lines, picks the size and page and fills the vertex list, with one run for each
 * stretch of glyphs on the same texture. Drawing moves a copy of the list to its place on screen
 * in the label's colour and reuses that copy while both stay the same. The runs hold plain
 * pointers to the font's textures, which must outlive them.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/World.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TextLabel::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markDirty();
}

void TextLabel::setFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    markDirty();
}

void TextLabel::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    markDirty();
}

void TextLabel::setAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    if (horizontal == horizontal_ && vertical == vertical_) return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    markDirty();
}

void TextLabel::setWrapping(bool wrap) {
    if (wrap == wrapping_) return;
    wrapping_ = wrap;
    markDirty();
}

void TextLabel::setOverflow(Overflow mode) {
    if (mode == overflow_) return;
    overflow_ = mode;
    markDirty();
}

void TextLabel::setShrinkToFit(bool shrink) {
    if (shrinkToFit_ == shrink) return;
    shrinkToFit_ = shrink;
    markDirty();
}

void TextLabel::setPageToDisplay(int page) {
    if (page == pageToDisplay_) return;
    pageToDisplay_ = page;
    markDirty();
}

// Asking whether the label's own font is usable opens a font that waits for its first use, so this
// call can load files. The result can be null, and rebuild then makes no glyphs.
Font* TextLabel::resolvedFont() {
    if (font_ && font_->usable()) return font_.get();
    UiSystem* ui = world().system<UiSystem>();
    return ui ? ui->defaultFont().get() : nullptr;
}

void TextLabel::forceRebuild() {
    if (lastScale_ > 0) {
        rebuild(lastRectSize_, lastScale_);
        return;
    }
    // Never laid out: place the whole UI once, which lays this label out too.
    if (UiSystem* ui = world().system<UiSystem>()) ui->layout();
}

void TextLabel::layout(const PixelRect& rect, float scale) {
    // Kept even when no rebuild follows, so that forceRebuild can work later without a layout
    // pass.
    lastRectSize_ = rect.size();
    lastScale_ = scale;
    // Drawn with the default font while its own was on its way: again once it is here.
    if (awaitingFont_ && font_->usable()) dirty_ = true;
    if (dirty_ || rect.size() != builtSize_ || scale != builtScale_) rebuild(rect.size(), scale);
}

void TextLabel::rebuild(glm::vec2 rectSize, float scale) {
    dirty_ = false;
    builtSize_ = rectSize;
    builtScale_ = scale;
    local_.clear();
    textureRuns_.clear();
    // The copy made by draw belongs to the old vertices; the new runs' offsets would not match it.
    placedValid_ = false;
    shownLines_.clear();

    const std::u32string characters = decodeUtf8(text_);
    Font* font = resolvedFont();
    awaitingFont_ = font_ && font != font_.get() && font_->awaitingFiles();
    info_ = TextInfo{};
    info_.characterCount = static_cast<int>(characters.size());
    if (font) {
        // Glyphs are rasterised at their size on screen: a font size of 24 at scale 1.5 is laid
        // out at 36 pixels.
        int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
        std::vector<TextLine> lines = breakIntoLines(characters, *font, pixelSize, wrapping_ ? rectSize.x : 0.0f);
        if (shrinkToFit_ && overflow_ != Overflow::Page) {
            // Shrinking stops at half the wanted size, even if the text still does not fit. In
            // page mode the size is kept, since further pages take what is left over.
            const int smallest = std::max(1, pixelSize / 2);
            const auto fits = [&](const std::vector<TextLine>& laid, int size) {
                if (static_cast<float>(laid.size()) * font->metrics(size).lineHeight > rectSize.y + 0.5f) return false;
                // A word cut in two does not fit either while a smaller size could keep it whole.
                for (const TextLine& line : laid)
                    if (line.width > rectSize.x + 0.5f || line.splitsWord) return false;
                return true;
            };
            // A tenth smaller each time: a few layouts at most, and only when the text changes.
            while (pixelSize > smallest && !fits(lines, pixelSize)) {
                // Whole-number division makes each step smaller, so the loop ends: 20 goes to 18,
                // 16, 14, 12 and stops at 10.
                pixelSize = std::max(smallest, pixelSize * 9 / 10);
                lines = breakIntoLines(characters, *font, pixelSize, wrapping_ ? rectSize.x : 0.0f);
            }
        }
        // Back in canvas units: 36 pixels shrunk to 32 at scale 1.5 gives about 21.3.
        shownFontSize_ = scale > 0 ? static_cast<float>(pixelSize) / scale : fontSize_;
        const Font::Metrics m = font->metrics(pixelSize);
        info_.lineCount = static_cast<int>(lines.size());

        size_t first = 0;
        size_t count = lines.size();
        if (overflow_ != Overflow::Overflow) {
            // At least one line is shown, however low the rectangle. A height of 100 with lines of
            // 24 holds 4, so 10 lines make 3 pages, and the third starts at line index 8 with 2
            // lines left.
            const int perPage =
                std::max(1, static_cast<int>(std::floor((rectSize.y + 0.5f) / std::max(1.0f, m.lineHeight))));
            info_.pageCount = std::max(1, (info_.lineCount + perPage - 1) / perPage);
            const int page = overflow_ == Overflow::Page ? std::clamp(pageToDisplay_, 1, info_.pageCount) : 1;
            first = static_cast<size_t>((page - 1) * perPage);
            // Limiting `first` to the number of lines keeps this unsigned subtraction from
            // wrapping below zero.
            count = std::min(lines.size() - std::min(first, lines.size()), static_cast<size_t>(perPage));
        }
        info_.pageToDisplay = pageToDisplay_;

        // Only the lines shown count for the alignment. When they are taller than the rectangle,
        // `top` turns negative and a centred block sticks out equally above and below.
        const float blockHeight = static_cast<float>(count) * m.lineHeight;
        float top = 0; // from the rectangle's top, downwards
        if (vertical_ == VerticalAlign::Middle) top = (rectSize.y - blockHeight) * 0.5f;
        if (vertical_ == VerticalAlign::Bottom) top = rectSize.y - blockHeight;
        for (size_t i = 0; i < count; ++i) {
            const TextLine& line = lines[first + i];
            float x = 0;
            if (horizontal_ == HorizontalAlign::Center) x = (rectSize.x - line.width) * 0.5f;
            if (horizontal_ == HorizontalAlign::Right) x = rectSize.x - line.width;
            // Whole pixels keep the glyphs as sharp as they were rasterised.
            x = std::round(x);
            // Local y is 0 at the rectangle's top and grows upwards, so baselines are negative:
            // with top 0, line height 24 and ascent 18.4, the second line sits at -42.
            const float baseline = -std::round(top + static_cast<float>(i) * m.lineHeight + m.ascent);
            std::u32string shown;
            for (const TextLine::Placed& p : line.glyphs) {
                // Added before the texture check, so spaces and other characters without a bitmap
                // still appear in the shown text.
                shown.push_back(p.character);
                if (!p.glyph->texture) continue;
                // The bearing gives the bitmap's top edge above the baseline; taking off its
                // height gives the bottom-left corner that addGlyph needs.
                const glm::vec2 min(x + p.x + p.glyph->bearing.x, baseline + p.glyph->bearing.y - p.glyph->size.y);
                addGlyph(*p.glyph, min);
            }
            shownLines_.push_back(encodeUtf8(shown));
        }
    }
    // Raised last, when the lines and vertices are ready, and also without a font, when only the
    // character count is filled in.
    preRender.raise(info_);
}

void TextLabel::addGlyph(const Font::Glyph& glyph, glm::vec2 min) {
    // Only neighbours share a run: glyphs on textures A, A, B, A make three runs, which keeps the
    // drawing order the same as the text order.
    if (textureRuns_.empty() || textureRuns_.back().texture != glyph.texture) {
        textureRuns_.push_back({glyph.texture, static_cast<std::uint32_t>(local_.size()), 0});
    }
    const glm::vec2 max = min + glyph.size;
    const glm::vec2 uv0 = glyph.uvTopLeft;
    const glm::vec2 uv1 = glyph.uvBottomRight;
    // Screen y goes up while the bitmap's rows go down, so the lower corners take the v of the
    // bitmap's bottom edge.
    const OverlayVertex corners[4] = {{min, {uv0.x, uv1.y}, glm::vec4(1)},
                                      {{max.x, min.y}, uv1, glm::vec4(1)},
                                      {max, {uv1.x, uv0.y}, glm::vec4(1)},
                                      {{min.x, max.y}, uv0, glm::vec4(1)}};
    for (int i : {0, 1, 2, 0, 2, 3}) local_.push_back(corners[i]);
    textureRuns_.back().count += 6;
}

void TextLabel::draw(UiPainter& painter, const PixelRect& rect) {
    if (color.a <= 0 || local_.empty()) return;
    // The top-left corner is rounded to match the whole-pixel baselines and line starts; a
    // fractional origin would blur the glyphs again.
    const glm::vec2 origin(std::round(rect.min.x), std::round(rect.max.y));
    if (!placedValid_ || origin != placedOrigin_ || color != placedColor_) {
        // Starts from the untouched local vertices each time; adding the origin to the placed ones
        // would pile up the offsets from earlier moves.
        placed_ = local_;
        for (OverlayVertex& v : placed_) {
            v.position += origin;
            v.color = color;
        }
        placedOrigin_ = origin;
        placedColor_ = color;
        placedValid_ = true;
    }
    for (const TextureRun& run : textureRuns_) {
        painter.batch.addTriangles(run.texture, fontMaterial_.get(), placed_.data() + run.first, run.count,
                                   painter.clip);
    }
}

} // namespace engine
