/*
 * Keeps a value in 0..1 and converts it to and from the handle's place. The layout turns the value
 * into the handle's anchors, while drags turn pointer pixels back into a value and pass it to
 * setValue, which tells listeners. Both ways use the free travel, the bar's length less the
 * handle's.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
} // namespace

void ScrollBar::setValue(float value) {
    const float clamped = clamp01(value);
    if (clamped == value_) return;
    // Stored before the event, so listeners that read the bar see the new value.
    value_ = clamped;
    valueChanged.raise(value_);
}

void ScrollBar::setValueWithoutNotify(float value) { value_ = clamp01(value); }

void ScrollBar::setHandleSize(float size) { handleSize_ = clamp01(size); }

void ScrollBar::layout(const PixelRect& rect, float scale) {
    UiControl::layout(rect, scale);
    rect_ = rect;
    UiRect* h = handle.get();
    if (!h) return;
    // With value 0.25 and handle 0.2 the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float start = value_ * (1 - handleSize_);
    if (isReversed()) start = 1 - handleSize_ - start;
    const float end = start + handleSize_;
    if (isVertical()) {
        h->anchorMin = {0, start};
        h->anchorMax = {1, end};
    } else {
        h->anchorMin = {start, 0};
        h->anchorMax = {end, 1};
    }
}

void ScrollBar::onBeginDrag(const PointerEvent& e) {
    // A press beside the handle brings the handle's middle under the pointer.
    const float length = along(rect_.size());
    if (length <= 0 || handleSize_ >= 1) return;
    float at = (along(e.position) - along(rect_.min)) / length;
    if (isReversed()) at = 1 - at;
    const float handleStart = value_ * (1 - handleSize_);
    // Pressing at 0.7 with a handle of 0.2 gives 0.6 / 0.8 = 0.75.
    if (at < handleStart || at > handleStart + handleSize_) setValue((at - handleSize_ / 2) / (1 - handleSize_));
}

void ScrollBar::onDrag(const PointerEvent& e) {
    const float travel = along(rect_.size()) * (1 - handleSize_);
    if (travel <= 0) return;
    const float moved = along(e.delta) / travel;
    setValue(value_ + (isReversed() ? -moved : moved));
}

} // namespace engine
