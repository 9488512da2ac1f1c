#pragma once
// A scroll bar: a value 0..1 shown by where its handle sits along the bar, in the bar's direction
// (value 0 puts the handle at the direction's start: the bottom for bottom-to-top, the top for
// top-to-bottom). Dragging the bar or its handle moves the value; `handleSize` (0..1) is the
// handle's share of the bar, set by a scroll area from how much of its content is in view.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiControl.h"

namespace engine {

class UiRect;

class ScrollBar : public UiControl {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::BottomToTop;
    Ref<UiRect> handle; // a child rectangle; its anchors are set from the value
    Event<float> valueChanged;

    float value() const { return value_; }
    void setValue(float value); // clamped to 0..1; listeners hear changes only
    void setValueWithoutNotify(float value);
    float handleSize() const { return handleSize_; }
    void setHandleSize(float size);
    bool isVertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool isReversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    void layout(const PixelRect& rect, float scale) override;
    bool takesDrag() const override { return true; }
    void onBeginDrag(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

private:
    float along(glm::vec2 v) const { return isVertical() ? v.y : v.x; }
    float value_ = 0;
    float handleSize_ = 0.2f;
    PixelRect rect_;
};

} // namespace engine
