/*
 * Turns an overlay batch into RGBA bytes on the CPU and writes such bytes as a PNG. Runs are drawn
 * in batch order, since later ones blend over what earlier ones left. Each triangle is tested at
 * pixel centres, and its colours and texture coordinates are mixed by barycentric weights.
 * Blending is done in floats and rounded to bytes once at the end.
 */
#include "OverlayRaster.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine::test {

namespace {

glm::vec4 texel(const Texture* texture, glm::vec2 uv) {
    // White leaves the vertex colour unchanged when multiplied, so runs without a texture draw
    // plain colour.
    if (!texture) return glm::vec4(1);
    // The clamp matters at the far edge: at 64 wide, u = 1 gives 64, one past the last column, and
    // becomes 63.
    const int x = std::clamp(static_cast<int>(uv.x * texture->width()), 0, texture->width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * texture->height()), 0, texture->height() - 1);
    const std::uint8_t* p = &texture->pixels()[(static_cast<size_t>(y) * texture->width() + x) * 4];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line a-b the
// point lies.
float edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

} // namespace

std::vector<std::uint8_t> rasterise(const OverlayBatch& batch, int width, int height, glm::vec4 background) {
    std::vector<glm::vec4> image(static_cast<size_t>(width) * height, background);
    const auto& vertices = batch.vertices();
    for (const OverlayRun& run : batch.runs()) {
        glm::vec2 clipMin(0), clipMax(width, height);
        // A negative clip width means the run is not clipped. Otherwise clip is x, y, width,
        // height: (10, 20, 30, 40) keeps x 10 to 40 and y 20 to 60.
        if (run.clip.z >= 0) {
            clipMin = glm::max(clipMin, glm::vec2(run.clip.x, run.clip.y));
            clipMax = glm::min(clipMax, glm::vec2(run.clip.x + run.clip.z, run.clip.y + run.clip.w));
        }
        for (std::uint32_t i = run.firstVertex; i + 2 < run.firstVertex + run.vertexCount; i += 3) {
            const OverlayVertex& a = vertices[i];
            const OverlayVertex& b = vertices[i + 1];
            const OverlayVertex& c = vertices[i + 2];
            const float area = edge(a.position, b.position, c.position);
            // A triangle with no area covers nothing, and the weights below divide by this.
            if (std::abs(area) < 1e-6f) continue;
            // The clip never exceeds the image, so limiting the bounds to it also keeps the pixel
            // index in range.
            const glm::vec2 lo = glm::max(glm::min(glm::min(a.position, b.position), c.position), clipMin);
            const glm::vec2 hi = glm::min(glm::max(glm::max(a.position, b.position), c.position), clipMax);
            for (int y = static_cast<int>(std::floor(lo.y)); y < static_cast<int>(std::ceil(hi.y)); ++y) {
                for (int x = static_cast<int>(std::floor(lo.x)); x < static_cast<int>(std::ceil(hi.x)); ++x) {
                    const glm::vec2 p(x + 0.5f, y + 0.5f);
                    if (p.x < clipMin.x || p.y < clipMin.y || p.x >= clipMax.x || p.y >= clipMax.y) continue;
                    // Dividing by the signed area makes the weights positive inside for either
                    // winding.
                    const float wa = edge(b.position, c.position, p) / area;
                    const float wb = edge(c.position, a.position, p) / area;
                    const float wc = 1 - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0) continue;
                    const glm::vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                    const glm::vec4 color = (a.color * wa + b.color * wb + c.color * wc) * texel(run.texture, uv);
                    // Batch y grows upward but rows are stored from the top, so y = 0 goes to the
                    // last row.
                    glm::vec4& dst = image[static_cast<size_t>(height - 1 - y) * width + x];
                    dst = glm::vec4(glm::vec3(color) * color.a + glm::vec3(dst) * (1 - color.a),
                                    color.a + dst.a * (1 - color.a));
                }
            }
        }
    }
    std::vector<std::uint8_t> rgba(image.size() * 4);
    for (size_t i = 0; i < image.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            // Clamping first keeps the value within a byte; 0.5 becomes 127.5 and rounds to 128.
            rgba[i * 4 + k] = static_cast<std::uint8_t>(std::lround(std::clamp(image[i][k], 0.0f, 1.0f) * 255));
        }
    }
    return rgba;
}

// Expects width * height * 4 bytes with the top row first and no gaps between rows, as rasterise
// returns them. Throws if the file cannot be written.
void savePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace engine::test
