#pragma once
// The root of a UI tree drawn over the 3D view. Its rectangle is the whole screen; the UI is laid
// out in canvas units of a reference screen (usually 1080 x 1920 portrait) scaled to the real one.
// Scaling "fit" (the default) keeps the whole reference area on screen: scale = min(width ratio,
// height ratio), the spare length of the other axis goes to anchored layouts. The other modes take
// the scale from one axis only.
#include "engine/core/Component.h"
#include "engine/ui/PixelRect.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas : public Component {
public:
    enum class ScaleMode { Fit, MatchWidth, MatchHeight, ConstantPixels };

    glm::vec2 referenceSize{1080, 1920};
    ScaleMode scaleMode = ScaleMode::Fit;
    int sortOrder = 0; // higher canvases are drawn over lower ones

    float scaleFor(glm::vec2 screenSize) const;
    // Canvas units to pixels, from the last layout.
    float scale() const { return scale_; }
    const PixelRect& screenRect() const { return screenRect_; }
    void setLayoutResult(glm::vec2 screenSize) {
        scale_ = scaleFor(screenSize);
        screenRect_ = {glm::vec2(0), screenSize};
    }

private:
    float scale_ = 1;
    PixelRect screenRect_;
};

} // namespace engine
