#pragma once
// Base of every UI component. The UI system walks each canvas in tree order (parents before
// children, earlier siblings before later ones) and, per object, first lets every UI component
// adjust the layout, then lets them draw, then goes on to the children.
#include "engine/core/Component.h"
#include "engine/ui/PixelRect.h"

#include <glm/glm.hpp>

namespace engine {

class OverlayBatch;
class UiRect;

struct UiPainter {
    OverlayBatch& batch;
    glm::vec4 clip; // overlay batch form; width < 0: no clipping
    float scale;    // canvas units to pixels
};

class UiComponent : public Component {
public:
    // After this object's rectangle is placed, before its children are.
    virtual void layout(const PixelRect& /*rect*/, float /*scale*/) {}
    virtual void draw(UiPainter& /*painter*/, const PixelRect& /*rect*/) {}
    // Whether a press inside the rectangle stops here (and goes to the nearest control above).
    virtual bool blocksPointer() const { return false; }
};

} // namespace engine
