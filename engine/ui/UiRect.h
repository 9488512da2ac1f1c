#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle (or the canvas). Anchors are
// fractions of the parent (0, 0 = bottom-left, 1, 1 = top-right); when both anchors meet, `size`
// is the size, otherwise it is added to the span between them (0 = exactly the span). The pivot
// (fraction of this rectangle) sits at the anchors' reference point moved by `anchoredPosition`.
// Positions and sizes are in canvas units; the canvas scales them to pixels.
#include "engine/core/Component.h"
#include "engine/ui/PixelRect.h"

#include <glm/glm.hpp>

namespace engine {

class UiRect : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 size{100};
    // Drawn after the rest of its canvas and hit-tested first, unclipped (open dropdown lists).
    bool drawOnTop = false;
    // Children are drawn and hit only inside this rectangle (scroll area viewports).
    bool clipChildren = false;

    // Fills the parent: anchors at the corners, no extra size, no offset.
    void stretchToParent();
    void setAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    PixelRect placeIn(const PixelRect& parent, float scale) const;
    // Result of the last layout, in pixels and in canvas units.
    const PixelRect& screenRect() const { return screenRect_; }
    glm::vec2 canvasSize() const { return scale_ > 0 ? screenRect_.size() / scale_ : glm::vec2(0); }
    float scale() const { return scale_; }

    // Extra offset in canvas units owned by a scroll area that moves this rectangle as its content.
    glm::vec2 scrollShift{0};

    // Used by the layout pass.
    void setLayoutResult(const PixelRect& rect, float scale) {
        screenRect_ = rect;
        scale_ = scale;
    }

private:
    PixelRect screenRect_;
    float scale_ = 0;
};

} // namespace engine
