/*
 * Turns an image's rectangle into quads or, for radial fills, a fan of triangles, and adds them to
 * the painter's overlay batch. The draw method multiplies the colour by the tint, drops what can't
 * be seen and picks a helper for the drawing mode. The helpers keep two matching coordinates for a
 * piece: screen pixels for where it lands, and 0..1 fractions of the sprite for what it shows.
 * Fractions become texture coordinates last, through the sprite's uvAt. Sliced and tiled drawing
 * divide by the sprite's size, so without a usable sprite they fall back to simple drawing.
 */
#include "engine/ui/Image.h"

#include "engine/render/OverlayBatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMaxTiles = 4096; // beyond this a tiled image is drawn stretched instead

// Angle in degrees, 0..360, of the direction from `from` to `to`.
float angleOf(glm::vec2 from, glm::vec2 to) {
    float a = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / kPi;
    // atan2 gives -180..180, so the lower half is lifted by a full turn: from (0.5, 0.5) to (1, 0)
    // is -45, returned as 315.
    return a < 0 ? a + 360.0f : a;
}

// Where a ray from a point inside the unit square leaves it.
glm::vec2 exitPoint(glm::vec2 c, float angleDegrees) {
    const float a = angleDegrees * kPi / 180.0f;
    const glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    // The nearest side ahead of the ray wins. Directions within 1e-6 of parallel to a side ignore
    // it: at 180 degrees the float sine is slightly off zero, and from a centre on the bottom edge
    // that would otherwise end the ray at once, at distance 0.
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return glm::clamp(c + d * t, glm::vec2(0), glm::vec2(1));
}

// The start may lie outside 0..360 (it runs from -90 to 360), which the sine, cosine and fmod that
// use it accept.
struct RadialSetup {
    glm::vec2 centre; // fraction of the rectangle
    float start;      // degrees
    float sweep;      // signed degrees; negative runs clockwise
};

// Counter-clockwise fills start at the low end of the visible angles and clockwise ones at the
// high end, so both cover the same area when full. Radial90 from the bottom-left at 0.25 sweeps 0
// to 22.5 degrees, or 90 down to 67.5 when clockwise.
RadialSetup radialSetup(Image::FillMethod method, int origin, bool clockwise, float amount) {
    // Wraps any origin into the tables, negative ones too: 5 becomes 1 and -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    if (method == Image::FillMethod::Radial360) {
        static constexpr float starts[4] = {270, 0, 90, 180}; // bottom, right, top, left
        return {glm::vec2(0.5f), starts[origin], (clockwise ? -360.0f : 360.0f) * amount};
    }
    if (method == Image::FillMethod::Radial180) {
        static constexpr glm::vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float lowest[4] = {0, -90, 180, 90}; // the half-plane each edge faces
        const float low = lowest[origin];
        return clockwise ? RadialSetup{centres[origin], low + 180, -180 * amount}
                         : RadialSetup{centres[origin], low, 180 * amount};
    }
    static constexpr glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static constexpr float lowest[4] = {0, -90, 180, 90}; // the quarter each corner faces
    const float low = lowest[origin];
    return clockwise ? RadialSetup{corners[origin], low + 90, -90 * amount}
                     : RadialSetup{corners[origin], low, 90 * amount};
}

} // namespace

void Image::setFillAmount(float amount) {
    // clamp would hand NaN back, and NaN then passes both the empty and the full test when
    // drawing.
    if (std::isnan(amount)) amount = 0;
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::addPart(UiPainter& painter, glm::vec2 p0, glm::vec2 p1, glm::vec2 s0, glm::vec2 s1,
                    glm::vec4 drawColor) const {
    // Callers rely on this to drop empty pieces, such as the slices of a border that is 0 wide.
    if (p1.x <= p0.x || p1.y <= p0.y) return;
    const glm::vec2 corners[4] = {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}};
    // Same corner order as the positions, starting bottom-left and going counter-clockwise; the
    // two arrays must stay in step.
    glm::vec2 uvs[4] = {s0, {s1.x, s0.y}, s1, {s0.x, s1.y}};
    const Texture* texture = nullptr;
    if (sprite && sprite->texture) {
        texture = sprite->texture.get();
        for (glm::vec2& uv : uvs) uv = sprite->uvAt(uv);
    }
    painter.batch.addQuad(texture, material.get(), corners, uvs, drawColor, painter.clip);
}

void Image::draw(UiPainter& painter, const PixelRect& rect) {
    const glm::vec4 drawColor = color * tint;
    // Past this line both sides are above 0, so the helpers can divide by them.
    if (drawColor.a <= 0 || rect.width() <= 0 || rect.height() <= 0) return;
    const bool hasPicture = sprite && sprite->texture && sprite->rect.z > 0 && sprite->rect.w > 0;
    switch (drawMode) {
    case DrawMode::Simple: drawSimple(painter, rect, drawColor); break;
    case DrawMode::Sliced:
        hasPicture ? drawSliced(painter, rect, drawColor) : drawSimple(painter, rect, drawColor);
        break;
    case DrawMode::Tiled:
        hasPicture ? drawTiled(painter, rect, drawColor) : drawSimple(painter, rect, drawColor);
        break;
    case DrawMode::Filled: drawFilled(painter, rect, drawColor); break;
    }
}

void Image::drawSimple(UiPainter& painter, const PixelRect& rect, glm::vec4 drawColor) const {
    PixelRect r = rect;
    if (preserveAspect && sprite && sprite->rect.z > 0 && sprite->rect.w > 0) {
        const float aspect = sprite->rect.z / sprite->rect.w;
        glm::vec2 size = rect.size();
        // The side with room to spare is cut: a 2:1 sprite in 300 x 100 pixels has 3 > 2, so it is
        // drawn 200 wide with 50 empty pixels on either side.
        if (size.x / size.y > aspect) {
            size.x = size.y * aspect;
        } else {
            size.y = size.x / aspect;
        }
        const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
        r = {centre - size * 0.5f, centre + size * 0.5f};
    }
    addPart(painter, r.min, r.max, glm::vec2(0), glm::vec2(1), drawColor);
}

void Image::drawSliced(UiPainter& painter, const PixelRect& rect, glm::vec4 drawColor) const {
    // Border in pixels on screen (left, bottom, right, top), shrunk evenly when the rectangle is
    // smaller than the two borders together, so corners never overlap.
    glm::vec4 b = sprite->canvasBorder() * painter.scale;
    // Both borders shrink by the same factor: 30 and 10 in a width of 20 become 15 and 5, leaving
    // a middle of 0 that addPart skips.
    auto fitPair = [](float& low, float& high, float available) {
        const float sum = low + high;
        if (sum > available && sum > 0) {
            low *= available / sum;
            high *= available / sum;
        }
    };
    fitPair(b.x, b.z, rect.width());
    fitPair(b.y, b.w, rect.height());
    // Texture fractions come from the full border, not the shrunk one, so a corner short of room
    // is squeezed rather than cut off. A border of 10 on a sprite 40 wide ends at fraction 0.25.
    const glm::vec4 sb = sprite->border; // in sprite pixels
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.max.x - b.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.max.y - b.w, rect.max.y};
    const float us[4] = {0, sb.x / sprite->rect.z, 1 - sb.z / sprite->rect.z, 1};
    const float vs[4] = {0, sb.y / sprite->rect.w, 1 - sb.w / sprite->rect.w, 1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            addPart(painter, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                    {us[col + 1], vs[row + 1]}, drawColor);
        }
    }
}

void Image::drawTiled(UiPainter& painter, const PixelRect& rect, glm::vec4 drawColor) const {
    const glm::vec2 tile = sprite->canvasSize() * painter.scale;
    // Tiles under a pixel would show no detail and need huge counts; a size of 0 would divide by
    // zero below.
    if (tile.x < 1 || tile.y < 1) return drawSimple(painter, rect, drawColor);
    // Rounded up so a partial tile covers the rest: 250 pixels with tiles of 100 give 3 columns,
    // the last 50 wide and showing fractions 0 to 0.5.
    const int columns = static_cast<int>(std::ceil(rect.width() / tile.x));
    const int rows = static_cast<int>(std::ceil(rect.height() / tile.y));
    if (static_cast<long>(columns) * rows > kMaxTiles) return drawSimple(painter, rect, drawColor);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            const glm::vec2 p0 = rect.min + glm::vec2(col, row) * tile;
            const glm::vec2 p1 = glm::min(p0 + tile, rect.max);
            addPart(painter, p0, p1, glm::vec2(0), (p1 - p0) / tile, drawColor); // the last tiles are cut
        }
    }
}

void Image::drawFilled(UiPainter& painter, const PixelRect& rect, glm::vec4 drawColor) const {
    if (fillAmount_ <= 0) return;
    const glm::vec2 size = rect.size();
    switch (fillMethod) {
    case FillMethod::Horizontal: {
        // The same fractions cut the rectangle and the sprite, so the picture is uncovered in
        // place instead of being squeezed. At 0.3, origin 1 shows 0.7 to 1; any other origin shows
        // 0 to 0.3.
        const float from = fillOrigin == 1 ? 1 - fillAmount_ : 0;
        const float to = fillOrigin == 1 ? 1 : fillAmount_;
        addPart(painter, {rect.min.x + from * size.x, rect.min.y}, {rect.min.x + to * size.x, rect.max.y}, {from, 0},
                {to, 1}, drawColor);
        break;
    }
    case FillMethod::Vertical: {
        const float from = fillOrigin == 1 ? 1 - fillAmount_ : 0;
        const float to = fillOrigin == 1 ? 1 : fillAmount_;
        addPart(painter, {rect.min.x, rect.min.y + from * size.y}, {rect.max.x, rect.min.y + to * size.y}, {0, from},
                {1, to}, drawColor);
        break;
    }
    default: drawRadial(painter, rect, drawColor); break;
    }
}

void Image::drawRadial(UiPainter& painter, const PixelRect& rect, glm::vec4 drawColor) const {
    // A full circle is the plain rectangle, so one quad replaces a fan of five triangles.
    if (fillAmount_ >= 1 && fillMethod == FillMethod::Radial360) {
        return addPart(painter, rect.min, rect.max, glm::vec2(0), glm::vec2(1), drawColor);
    }
    const RadialSetup setup = radialSetup(fillMethod, fillOrigin, fillClockwise, fillAmount_);
    const float span = std::abs(setup.sweep);
    const float direction = setup.sweep < 0 ? -1.0f : 1.0f;

    // The filled part is the fan from the centre over the square's boundary between the start
    // and end angles: the two exit points plus every corner that lies strictly between them.
    std::vector<std::pair<float, glm::vec2>> boundary;
    boundary.push_back({0.0f, exitPoint(setup.centre, setup.start)});
    static constexpr std::array<glm::vec2, 4> corners = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1),
                                                         glm::vec2(0, 1)};
    for (glm::vec2 corner : corners) {
        // For Radial90 the centre is itself a corner, which has no angle from there.
        if (glm::distance(corner, setup.centre) < 1e-6f) continue;
        // Degrees from the start, measured in the fill's direction. Adding 720 keeps the value
        // positive, since fmod keeps the sign of its input. Half a clockwise turn from the bottom
        // (270) meets the corner at 225 after 45 degrees and the one at 135 after 135; the other
        // two, at 225 and 315, lie beyond the span of 180.
        float along = std::fmod((angleOf(setup.centre, corner) - setup.start) * direction + 720.0f, 360.0f);
        // The margin leaves out corners that coincide with an exit point, which would add
        // triangles without area.
        if (along > 1e-4f && along < span - 1e-4f) boundary.push_back({along, corner});
    }
    boundary.push_back({span, exitPoint(setup.centre, setup.start + setup.sweep)});
    // Corners were visited in a fixed order, not from the start angle; unsorted, the triangles
    // would overlap and leave gaps.
    std::sort(boundary.begin(), boundary.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    auto vertexAt = [&](glm::vec2 fraction) {
        const glm::vec2 uv = texture ? sprite->uvAt(fraction) : fraction;
        return OverlayVertex{rect.min + fraction * rect.size(), uv, drawColor};
    };
    std::vector<OverlayVertex> fan;
    for (size_t i = 0; i + 1 < boundary.size(); ++i) {
        fan.push_back(vertexAt(setup.centre));
        fan.push_back(vertexAt(boundary[i].second));
        fan.push_back(vertexAt(boundary[i + 1].second));
    }
    if (!fan.empty()) {
        painter.batch.addTriangles(texture, material.get(), fan.data(), static_cast<std::uint32_t>(fan.size()),
                                   painter.clip);
    }
}

} // namespace engine
