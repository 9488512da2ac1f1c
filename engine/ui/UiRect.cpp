/*
 * Turns anchors, pivot, size and offset into a pixel rectangle inside the parent's.
 */
#include "engine/ui/UiRect.h"

namespace engine {

void UiRect::stretchToParent() {
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    anchoredPosition = glm::vec2(0);
    size = glm::vec2(0);
}

PixelRect UiRect::placeIn(const PixelRect& parent, float scale) const {
    const glm::vec2 parentSize = parent.size();
    const glm::vec2 anchorLow = parent.min + anchorMin * parentSize;
    const glm::vec2 anchorSpan = (anchorMax - anchorMin) * parentSize;
    const glm::vec2 pixelSize = glm::max(anchorSpan + size * scale, glm::vec2(0));
    // Parent 0 to 200, anchors and pivot 0.5, size 50, scale 2: pixelSize is 100, pivotPoint 100,
    // so the rectangle runs from 50 to 150.
    const glm::vec2 pivotPoint = anchorLow + anchorSpan * pivot + (anchoredPosition + scrollShift) * scale;
    PixelRect r;
    r.min = pivotPoint - pixelSize * pivot;
    r.max = r.min + pixelSize;
    return r;
}

} // namespace engine
