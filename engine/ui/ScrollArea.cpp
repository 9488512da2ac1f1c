/*
 * Turns a 0..1 position into a shift of the content rectangle. Layout measures how many pixels of
 * content lie beyond the view; the wheel and drag handlers divide by that measure, so they leave
 * the position alone until a layout has found some overflow. An attached bar holds the position
 * for its axis and is read back from, so a new position is written to the bars as well.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The bar's value for a position along its axis (position 1 = top or right end of the content).
float barValueFor(const ScrollBar& bar, float position) { return bar.isReversed() ? 1 - position : position; }

} // namespace

void ScrollArea::onCreate() {
    UiControl::onCreate();
    if (UiRect* own = object().getComponent<UiRect>()) own->clipChildren = true;
}

glm::vec2 ScrollArea::normalizedPosition() const {
    // Bars hold the position when attached, so code that moves a bar moves the content.
    glm::vec2 p = position_;
    if (const ScrollBar* bar = horizontalBar.get()) p.x = barValueFor(*bar, bar->value());
    if (const ScrollBar* bar = verticalBar.get()) p.y = barValueFor(*bar, bar->value());
    return p;
}

void ScrollArea::setNormalizedPosition(glm::vec2 position) {
    position = glm::clamp(position, glm::vec2(0), glm::vec2(1));
    if (std::isnan(position.x)) position.x = 0;
    if (std::isnan(position.y)) position.y = 0;
    // Read before the bars are moved, so that setting the position it already has raises no event.
    const glm::vec2 before = normalizedPosition();
    position_ = position;
    if (ScrollBar* bar = horizontalBar.get()) bar->setValue(barValueFor(*bar, position.x));
    if (ScrollBar* bar = verticalBar.get()) bar->setValue(barValueFor(*bar, position.y));
    if (normalizedPosition() != before) positionChanged.raise(normalizedPosition());
}

void ScrollArea::layout(const PixelRect& rect, float scale) {
    UiControl::layout(rect, scale);
    UiRect* c = content.get();
    if (!c || scale <= 0) return;
    scale_ = scale;
    // The new shift is worked out from the unscrolled rectangle, so the last one is cleared before
    // measuring.
    c->scrollShift = glm::vec2(0);
    const PixelRect natural = c->placeIn(rect, scale);
    scrollable_ = glm::max(natural.size() - rect.size(), glm::vec2(0));
    const glm::vec2 p = normalizedPosition();
    glm::vec2 shift(0);
    if (horizontal) shift.x = rect.min.x - p.x * scrollable_.x - natural.min.x;
    // At position 1 the tops meet; at 0 the content moves up by the whole overflow. With a 100
    // pixel view and 300 pixels of content, position 0.75 puts the content's top 50 pixels above
    // the view's.
    if (vertical) shift.y = rect.max.y + (1 - p.y) * scrollable_.y - natural.max.y;
    c->scrollShift = shift / scale;

    // A view of 100 pixels on 300 of content gives a handle a third of the bar long; content that
    // fits gives 1. The small floor avoids dividing by zero for empty content.
    const glm::vec2 shown = glm::min(glm::vec2(1), rect.size() / glm::max(natural.size(), glm::vec2(1e-3f)));
    if (ScrollBar* bar = horizontalBar.get()) bar->setHandleSize(shown.x);
    if (ScrollBar* bar = verticalBar.get()) bar->setHandleSize(shown.y);
}

void ScrollArea::onWheel(float steps) {
    if (!vertical || scrollable_.y <= 0) return;
    glm::vec2 p = normalizedPosition();
    // One notch of 120 units at scale 2 is 240 pixels, which over an overflow of 960 moves the
    // position by 0.25.
    p.y += steps * wheelStep * scale_ / scrollable_.y;
    setNormalizedPosition(p);
}

void ScrollArea::onDrag(const PointerEvent& e) {
    glm::vec2 p = normalizedPosition();
    // The content follows the finger: moving it up brings its lower part into view.
    if (horizontal && scrollable_.x > 0) p.x -= e.delta.x / scrollable_.x;
    if (vertical && scrollable_.y > 0) p.y -= e.delta.y / scrollable_.y;
    setNormalizedPosition(p);
}

} // namespace engine
