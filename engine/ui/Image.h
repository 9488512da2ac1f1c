#pragma once
// A picture (or a plain colour without one) drawn over the object's rectangle. Drawing modes:
// simple (stretched), sliced (the sprite's border kept at its size, the middle stretched), tiled
// (repeated at the sprite's own size) and filled (a part of the picture, by fill amount 0..1).
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiSprite.h"

#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Material;

class Image : public UiComponent {
public:
    enum class DrawMode { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<UiSprite> sprite;
    glm::vec4 color{1, 1, 1, 1};
    std::shared_ptr<Material> material; // none: the default overlay material
    DrawMode drawMode = DrawMode::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial90: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right corner.
    // Radial180 and Radial360: 0 bottom, 1 left / right (180 / 360), 2 top, 3 right / left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false; // simple mode: keep the sprite's proportions, centred
    bool catchesPointer = true;  // stops presses (a panel background shields what is behind it)
    glm::vec4 tint{1, 1, 1, 1};  // set by the control that targets this image

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount); // clamped to 0..1

    void draw(UiPainter& painter, const PixelRect& rect) override;
    bool blocksPointer() const override { return catchesPointer; }

private:
    void drawSimple(UiPainter& painter, const PixelRect& rect, glm::vec4 color) const;
    void drawSliced(UiPainter& painter, const PixelRect& rect, glm::vec4 color) const;
    void drawTiled(UiPainter& painter, const PixelRect& rect, glm::vec4 color) const;
    void drawFilled(UiPainter& painter, const PixelRect& rect, glm::vec4 color) const;
    void drawRadial(UiPainter& painter, const PixelRect& rect, glm::vec4 color) const;
    // Pixels p0..p1 (bottom-left, top-right) showing the sprite's part s0..s1 (0..1 fractions of it).
    void addPart(UiPainter& painter, glm::vec2 p0, glm::vec2 p1, glm::vec2 s0, glm::vec2 s1, glm::vec4 color) const;

    float fillAmount_ = 1;
};

} // namespace engine
