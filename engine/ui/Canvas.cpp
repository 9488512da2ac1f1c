/*
 * Picks the canvas scale from the screen's ratios to the reference size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

// On 1080 x 2400, a 1080 x 1920 reference gives 1 and 1.25, so Fit returns 1.
float Canvas::scaleFor(glm::vec2 screenSize) const {
    const float byWidth = referenceSize.x > 0 ? screenSize.x / referenceSize.x : 1.0f;
    const float byHeight = referenceSize.y > 0 ? screenSize.y / referenceSize.y : 1.0f;
    switch (scaleMode) {
    case ScaleMode::Fit: return std::min(byWidth, byHeight);
    case ScaleMode::MatchWidth: return byWidth;
    case ScaleMode::MatchHeight: return byHeight;
    case ScaleMode::ConstantPixels: return 1.0f;
    }
    return 1.0f;
}

} // namespace engine
