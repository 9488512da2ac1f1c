#pragma once
// A scroll area: shows part of its content rectangle (a direct child, usually taller than the area)
// inside its own rectangle, which clips its children. The position is 0..1 per axis: x 0 shows the
// content's left end, y 1 its top. Dragging anywhere over the area (also over buttons inside it,
// once the press has moved) scrolls it, and so does the mouse wheel over it; attached scroll bars
// follow the position and move it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiControl.h"

namespace engine {

class ScrollBar;
class UiRect;

class ScrollArea : public UiControl {
public:
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    Ref<ScrollBar> horizontalBar;
    Ref<ScrollBar> verticalBar;
    Event<glm::vec2> positionChanged;
    // How far one notch of the mouse wheel scrolls, in canvas units.
    float wheelStep = 120;

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    float verticalPosition() const { return normalizedPosition().y; }
    void setVerticalPosition(float y) { setNormalizedPosition({normalizedPosition().x, y}); }

    void onCreate() override;
    void layout(const PixelRect& rect, float scale) override;
    bool takesDrag() const override { return true; }
    void onDrag(const PointerEvent& e) override;
    // The wheel turned `steps` notches over it (above 0: away from the player, showing what is above).
    void onWheel(float steps);

private:
    glm::vec2 position_{0, 1};
    glm::vec2 scrollable_{0}; // pixels of content beyond the view, per axis
    float scale_ = 1;         // pixels a canvas unit, as last laid out
};

} // namespace engine
