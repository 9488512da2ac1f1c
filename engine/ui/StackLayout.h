#pragma once
// Places the shown direct children one after another, top to bottom (or left to right), so that
// buttons created at run time under a holder line up. Each child keeps its own length along the
// axis (its rectangle's size) and, when `stretchAcross`, spans the holder across it, inside the
// padding. Runs before the children are placed, every frame, so added or hidden children reflow.
#include "engine/ui/UiComponent.h"

#include <glm/glm.hpp>

namespace engine {

class StackLayout : public UiComponent {
public:
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    float spacing = 0;    // canvas units between children
    glm::vec4 padding{0}; // left, bottom, right, top
    bool stretchAcross = true;

    void layout(const PixelRect& rect, float scale) override;
    // Length along the axis that the shown children need, padding included (canvas units).
    float contentLength() const { return contentLength_; }

private:
    float contentLength_ = 0;
};

} // namespace engine
