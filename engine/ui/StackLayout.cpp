/*
 * Walks the children once, pinning each to the holder's top or left edge at a running offset that
 * starts at the padding and grows by each child's length. It overwrites their anchors, pivot and
 * position, so values set elsewhere don't last.
 */
#include "engine/ui/StackLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

void StackLayout::layout(const PixelRect&, float) {
    const bool vertical = axis == Axis::Vertical;
    float offset = vertical ? padding.w : padding.x;
    int placed = 0;
    for (SceneObject* child : object().children()) {
        UiRect* r = child->activeSelf() && !child->isDestroying() ? child->getComponent<UiRect>() : nullptr;
        if (!r) continue;
        // Only shown children count, so a hidden one leaves no double gap.
        if (placed++ > 0) offset += spacing;
        if (vertical) {
            const float across = stretchAcross ? 1.0f : 0.0f;
            r->anchorMin = {0.5f - across / 2, 1};
            r->anchorMax = {0.5f + across / 2, 1};
            r->pivot = {0.5f, 1};
            r->anchoredPosition = {(padding.x - padding.z) / 2, -offset};
            // Relative to the stretched anchors: paddings 10 and 20 in a holder 300 wide give -30,
            // a width of 270.
            if (stretchAcross) r->size.x = -(padding.x + padding.z);
            offset += r->size.y;
        } else {
            const float across = stretchAcross ? 1.0f : 0.0f;
            r->anchorMin = {0, 0.5f - across / 2};
            r->anchorMax = {0, 0.5f + across / 2};
            r->pivot = {0, 0.5f};
            r->anchoredPosition = {offset, (padding.y - padding.w) / 2};
            if (stretchAcross) r->size.y = -(padding.y + padding.w);
            offset += r->size.x;
        }
    }
    contentLength_ = offset + (vertical ? padding.y : padding.z);
}

} // namespace engine
