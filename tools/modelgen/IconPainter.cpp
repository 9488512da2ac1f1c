/*
 * Turns a mesh into RGBA bytes by software drawing, and computes a plain rounded bar straight from
 * a distance formula. For an icon, project gives turned, shaded vertices in sample coordinates,
 * drawTriangle fills a Canvas from each index triple, and finish shrinks the samples to icon
 * pixels and adds the rim. The Canvas is the state these steps share: its depth array, not the
 * order of the triangles, decides which surface shows. finish reads the colours as they stand, so
 * it has to run after the last triangle.
 */
#include "IconPainter.h"

#include "engine/render/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace modelgen {

namespace {

constexpr int kSupersample = 2;
constexpr int kDrawSize = kIconSize * kSupersample;
// The rest is margin for the rim: 0.84 of 256 samples is about 215, which leaves some 20 samples,
// or 10 icon pixels, at either end of the longer side.
constexpr float kFill = 0.84f; // of the picture the model spans along its longer side
// Counted in finished icon pixels, not samples, because the rim is added after the shrinking.
constexpr int kOutlinePixels = 2;
constexpr glm::vec4 kOutline{0.08f, 0.08f, 0.1f, 1};

// Samples lie row by row from the top. Alpha is 0 where nothing was drawn and 1 elsewhere, so it
// serves as the coverage that finish averages; depth starts at infinity so that the first surface
// passes the test.
struct Canvas {
    std::vector<glm::vec4> color = std::vector<glm::vec4>(kDrawSize * kDrawSize, glm::vec4(0));
    std::vector<float> depth = std::vector<float>(kDrawSize * kDrawSize, std::numeric_limits<float>::infinity());
};

struct ScreenVertex {
    glm::vec3 p; // pixels across, pixels down, depth (smaller is nearer)
    glm::vec4 color;
};

// Twice the signed area of the triangle a, b, p: zero on the line through a and b, with opposite
// signs on its two sides.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

void drawTriangle(Canvas& canvas, const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    const glm::vec2 pa(a.p), pb(b.p), pc(c.p);
    // The models are closed and wound counter-clockwise seen from outside, which on this picture
    // (x right, y down) is a negative area: the others face away and are hidden anyway.
    const float area = edge(pa, pb, pc);
    // The small threshold also drops triangles seen edge-on, whose area near zero would spoil the
    // division below.
    if (area > -1e-6f) return;
    const float inverse = 1 / area;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int x1 = std::min(kDrawSize - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int y1 = std::min(kDrawSize - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Inside the triangle the partial areas and the whole area are all negative, so the
            // weights come out positive and add up to 1.
            const float wa = edge(pb, pc, p) * inverse, wb = edge(pc, pa, p) * inverse, wc = edge(pa, pb, p) * inverse;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            const float z = wa * a.p.z + wb * b.p.z + wc * c.p.z;
            const auto i = static_cast<std::size_t>(y * kDrawSize + x);
            // Both triangles at a shared edge accept a sample lying exactly on it; on equal depth
            // the one drawn first stays.
            if (z >= canvas.depth[i]) continue;
            canvas.depth[i] = z;
            canvas.color[i] = wa * a.color + wb * b.color + wc * c.color;
        }
    }
}

// The model turned a little to show its side and top, then fitted into the picture.
std::vector<ScreenVertex> project(const engine::Mesh& mesh) {
    glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(-14.0f), glm::vec3(1, 0, 0));
    turn = glm::rotate(turn, glm::radians(-22.0f), glm::vec3(0, 1, 0));
    const glm::vec3 light = glm::normalize(glm::vec3(0.5f, 0.8f, -0.6f)); // upper left, towards the viewer
    std::vector<ScreenVertex> out;
    out.reserve(mesh.vertices.size());
    glm::vec2 lo(std::numeric_limits<float>::infinity()), hi(-std::numeric_limits<float>::infinity());
    for (const engine::MeshVertex& v : mesh.vertices) {
        const glm::vec3 p = glm::vec3(turn * glm::vec4(v.position, 1));
        const glm::vec3 n = glm::normalize(glm::vec3(turn * glm::vec4(v.normal, 0)));
        // Runs from 0.5 for faces turned away from the light to 1.1 for those facing it; finish
        // cuts what exceeds 1.
        const float shade = 0.5f + 0.6f * std::max(0.0f, glm::dot(n, light));
        // The viewer looks along +z with +x to its left: pictures have x to the right, y down.
        out.push_back({glm::vec3(-p.x, -p.y, p.z), glm::vec4(glm::vec3(v.color) * shade, 1)});
        lo = glm::min(lo, glm::vec2(-p.x, -p.y));
        hi = glm::max(hi, glm::vec2(-p.x, -p.y));
    }
    const glm::vec2 span = hi - lo;
    // One scale for both axes keeps the proportions: a model 1 wide and 0.5 high becomes about 215
    // by 108 samples. The 1e-6 avoids dividing by zero when the mesh has no extent. Depth stays in
    // model units, as it is only compared.
    const float scale = kFill * kDrawSize / std::max({span.x, span.y, 1e-6f});
    const glm::vec2 centre = (lo + hi) * 0.5f;
    for (ScreenVertex& v : out) {
        const glm::vec2 p = (glm::vec2(v.p) - centre) * scale + glm::vec2(kDrawSize * 0.5f);
        v.p = glm::vec3(p, v.p.z);
    }
    return out;
}

// Averages each block of samples into one pixel, then puts a dark rim around what was drawn.
std::vector<std::uint8_t> finish(const Canvas& canvas) {
    std::vector<glm::vec4> pixels(kIconSize * kIconSize, glm::vec4(0));
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            glm::vec4 sum(0);
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const glm::vec4 c = canvas.color[static_cast<std::size_t>((y * kSupersample + sy) * kDrawSize +
                                                                              x * kSupersample + sx)];
                    // Colour is weighted by coverage before averaging, so empty samples do not
                    // darken the edge pixels.
                    sum += glm::vec4(glm::vec3(c) * c.a, c.a);
                }
            }
            pixels[static_cast<std::size_t>(y * kIconSize + x)] = sum / float(kSupersample * kSupersample);
        }
    }
    // The rim: the coverage spread by a few pixels (a square spread, in two passes).
    const int reach = kOutlinePixels;
    // The highest coverage within two pixels is taken along the rows, then along the columns of
    // that result, which equals a search of the 5 x 5 square around each pixel.
    std::vector<float> across(pixels.size(), 0), rims(pixels.size(), 0);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            float most = 0;
            for (int dx = std::max(0, x - reach); dx <= std::min(kIconSize - 1, x + reach); ++dx)
                most = std::max(most, pixels[static_cast<std::size_t>(y * kIconSize + dx)].a);
            across[static_cast<std::size_t>(y * kIconSize + x)] = most;
        }
    }
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            float most = 0;
            for (int dy = std::max(0, y - reach); dy <= std::min(kIconSize - 1, y + reach); ++dy)
                most = std::max(most, across[static_cast<std::size_t>(dy * kIconSize + x)]);
            rims[static_cast<std::size_t>(y * kIconSize + x)] = most;
        }
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kIconSize * kIconSize * 4));
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const glm::vec4 own = pixels[i];
        const float rim = rims[i];
        // The model over its rim: premultiplied colour plus the rim where the model is not.
        const glm::vec3 premultiplied = glm::vec3(own) + glm::vec3(kOutline) * rim * (1 - own.a);
        // A pixel half covered by white with a full rim gets colour 0.5 + 0.08 * 0.5 = 0.54 in red
        // and alpha 0.5 + 0.5 = 1.
        const float alpha = own.a + rim * (1 - own.a);
        const glm::vec3 straight = alpha > 0 ? premultiplied / alpha : glm::vec3(0);
        for (int k = 0; k < 3; ++k) {
            rgba[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(255 * std::clamp(straight[k], 0.0f, 1.0f)));
        }
        rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(alpha, 0.0f, 1.0f)));
    }
    return rgba;
}

} // namespace

// Every index must be below the vertex count, as project keeps the vertex order and the lookups
// are unchecked. A mesh without triangles gives a fully clear picture.
std::vector<std::uint8_t> paintIcon(const engine::Mesh& mesh) {
    Canvas canvas;
    const std::vector<ScreenVertex> screen = project(mesh);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        drawTriangle(canvas, screen[mesh.indices[i]], screen[mesh.indices[i + 1]], screen[mesh.indices[i + 2]]);
    }
    return finish(canvas);
}

std::vector<std::uint8_t> paintTimerBar(const glm::vec4& color) {
    constexpr float kRadius = kTimerBarHeight / 2.0f;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kTimerBarWidth * kTimerBarHeight * 4));
    for (int y = 0; y < kTimerBarHeight; ++y) {
        for (int x = 0; x < kTimerBarWidth; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The closest point on the bar's middle line, which stops 16 pixels short of both
            // ends; the distance to it rounds the ends into half circles.
            const glm::vec2 nearest(std::clamp(p.x, kRadius, kTimerBarWidth - kRadius), kRadius);
            // The half pixel softens the rim: coverage falls from 1 to 0 over one pixel across the
            // outline.
            const float inside = std::clamp(kRadius - glm::distance(p, nearest) + 0.5f, 0.0f, 1.0f);
            const float light = y < kTimerBarHeight / 3 ? 1.25f : 1.0f;
            const auto at = static_cast<std::size_t>(y * kTimerBarWidth + x) * 4;
            for (int k = 0; k < 3; ++k) {
                rgba[at + static_cast<std::size_t>(k)] =
                    static_cast<std::uint8_t>(std::lround(255 * std::clamp(color[k] * light, 0.0f, 1.0f)));
            }
            // The colour's alpha is not clamped here, so it has to lie between 0 and 1.
            rgba[at + 3] = static_cast<std::uint8_t>(std::lround(255 * inside * color.a));
        }
    }
    return rgba;
}

} // namespace modelgen
