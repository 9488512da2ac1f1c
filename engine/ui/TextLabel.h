#pragma once
// A text label: UTF-8 text in a font (per label, with its own material), size in canvas units,
// colour, alignment and wrapping inside the object's rectangle. Overflow "page" splits the wrapped
// lines into pages that fit the rectangle's height and shows `pageToDisplay` (counted from 1).
// The text is laid out again only when something that changes it changes (text, font, size,
// alignment, page, rectangle size, canvas scale); each such layout raises `preRender` first
// thing after it, before the label is drawn. forceRebuild() lays out at once.
#include "engine/core/Event.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiComponent.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Material;

struct TextInfo {
    int lineCount = 0;
    int characterCount = 0;
    int pageCount = 1;
    int pageToDisplay = 1;
};

class TextLabel : public UiComponent {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };
    enum class Overflow { Overflow, Truncate, Page };

    glm::vec4 color{1, 1, 1, 1};
    Event<const TextInfo&> preRender;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // None: the UI system's default font (DejaVu Sans, falling back to Droid Sans Fallback).
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);
    const std::shared_ptr<Material>& fontMaterial() const { return fontMaterial_; }
    void setFontMaterial(std::shared_ptr<Material> material) { fontMaterial_ = std::move(material); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    HorizontalAlign horizontalAlign() const { return horizontal_; }
    VerticalAlign verticalAlign() const { return vertical_; }
    void setAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    bool wrapping() const { return wrapping_; }
    void setWrapping(bool wrap);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow mode);
    // Shrinks the text, down to half its size, where its lines would not fit the rectangle's height
    // or a word would be cut in two (a long word of another language, say). Not for paged text.
    bool shrinkToFit() const { return shrinkToFit_; }
    void setShrinkToFit(bool shrink);
    // The size the text was last laid out at, in canvas units (fontSize() unless shrunk).
    float shownFontSize() const { return shownFontSize_; }

    int pageToDisplay() const { return pageToDisplay_; }
    void setPageToDisplay(int page);
    int pageCount() const { return info_.pageCount; }
    const TextInfo& info() const { return info_; }
    // Lines of the shown page (all lines unless paged or cut).
    const std::vector<std::string>& shownLines() const { return shownLines_; }

    void forceRebuild();

    void layout(const PixelRect& rect, float scale) override;
    void draw(UiPainter& painter, const PixelRect& rect) override;

private:
    struct TextureRun {
        const Texture* texture;
        std::uint32_t first;
        std::uint32_t count;
    };
    void addGlyph(const Font::Glyph& glyph, glm::vec2 min);
    void rebuild(glm::vec2 rectSize, float scale);
    Font* resolvedFont();
    void markDirty() { dirty_ = true; }

    std::string text_;
    std::shared_ptr<Font> font_;
    std::shared_ptr<Material> fontMaterial_;
    float fontSize_ = 36;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    bool wrapping_ = true;
    Overflow overflow_ = Overflow::Overflow;
    bool shrinkToFit_ = false;
    float shownFontSize_ = 36;
    int pageToDisplay_ = 1;

    bool dirty_ = true;
    bool awaitingFont_ = false; // drawn with the default font while its own font's files arrive
    glm::vec2 builtSize_{-1};
    float builtScale_ = -1;
    TextInfo info_;
    // Triangles from the rectangle's top-left corner (y up), and the same placed on screen in the
    // label's colour, redone only when the corner or the colour moves, so drawing is a copy.
    std::vector<OverlayVertex> local_;
    std::vector<OverlayVertex> placed_;
    std::vector<TextureRun> textureRuns_;
    glm::vec2 placedOrigin_{0};
    glm::vec4 placedColor_{0};
    bool placedValid_ = false;
    std::vector<std::string> shownLines_;
    glm::vec2 lastRectSize_{0};
    float lastScale_ = 0;
};

} // namespace engine
