/*
 * Uploads a batch's vertices into one buffer and draws its runs in order. The constructor records
 * the vertex layout once in a vertex array, which draw binds again before it refills the buffer.
 * For each run, draw gets a program through the caller's lookup, sets its material, texture,
 * blending and scissor, then draws the run's vertices, split around the veil where there is one.
 */
#include "engine/render/OverlayPass.h"

#include "engine/render/GpuUpload.h"
#include "engine/render/Material.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/ShaderProgram.h"

#include "engine/render/Gl.h"

#include <algorithm>
#include <cstddef>

namespace engine {

OverlayPass::OverlayPass() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    // Each attribute pointer remembers the buffer bound when it is set, so both bindings must come
    // before them.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(gpu::kPosition);
    glVertexAttribPointer(gpu::kPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(gpu::kUv);
    glVertexAttribPointer(gpu::kUv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(gpu::kColor);
    glVertexAttribPointer(gpu::kColor, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
}

OverlayPass::~OverlayPass() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

namespace {

// A picture of the screen under the overlay (OverlayBatch::addQuadUnder, white) is shown as it is,
// by the cheapest program, which only samples.
const std::string& programName(const OverlayBatch& batch, const OverlayRun& run) {
    static const std::string overlay = "overlay";
    static const std::string picture = "picture";
    if (run.material) return run.material->shader();
    // The first vertex stands for the run, as addQuadUnder gives all six the same colour. A tinted
    // picture goes to the overlay program, since sampling alone would lose the tint.
    const bool white = run.vertexCount > 0 && batch.vertices()[run.firstVertex].color == glm::vec4(1.0f);
    return run.opaque && run.texture && white ? picture : overlay;
}

} // namespace

int OverlayPass::draw(const OverlayBatch& batch, glm::ivec2 screenSize, const ProgramLookup& programs,
                      const TextureLookup& textures, std::optional<OverlayBatch::Veil> veil) {
    if (batch.runs().empty()) return 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has a source factor of one so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    // The vertex array does not hold this binding, and glBufferData fills whichever buffer is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(OverlayVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);

    int calls = 0;
    const ShaderProgram* bound = nullptr;
    // Mirrors the blend state enabled above, so GL is called only when a run differs from the last
    // one drawn.
    bool opaque = false;
    for (const OverlayRun& run : batch.runs()) {
        if (run.vertexCount == 0) continue;
        const Texture* texture =
            run.texture ? run.texture : (run.material ? run.material->mainTexture().get() : nullptr);
        // Plain colour, most of the pixels of panels and dimmed screens: no texture to read.
        const ShaderProgram* program = programs(programName(batch, run), texture != nullptr);
        if (!program) continue;
        if (program != bound) {
            glUseProgram(program->handle());
            glUniform2f(program->location("u_screenSize"), static_cast<float>(screenSize.x),
                        static_cast<float>(screenSize.y));
            bound = program;
        }
        static const Material plain("overlay");
        program->applyMaterial(run.material ? *run.material : plain);
        if (texture) glBindTexture(GL_TEXTURE_2D, textures(texture));
        // Blending reads every pixel it writes: an opaque run (a picture of the whole screen) does not.
        if (run.opaque != opaque) {
            opaque = run.opaque;
            opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        }
        if (run.clip.z >= 0.0f) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(static_cast<GLint>(run.clip.x), static_cast<GLint>(run.clip.y), static_cast<GLsizei>(run.clip.z),
                      static_cast<GLsizei>(run.clip.w));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // Before the veil, darkened by it; the veil itself not at all; after it, as they are.
        const std::uint32_t end = run.firstVertex + run.vertexCount;
        // Without a veil both bounds are the run's end: the first range is the whole run, the
        // second empty. With a veil of alpha 0.6 at vertex 6, a run of vertices 0 to 17 draws 0 to
        // 5 at dim 0.4, skips 6 to 11 and draws 12 to 17 at 1.
        const std::uint32_t veilStart = veil ? veil->firstVertex : end;
        const std::uint32_t veilEnd = veil ? veil->firstVertex + 6 : end;
        const auto drawRange = [&](std::uint32_t from, std::uint32_t to, float dim) {
            if (from >= to) return;
            // Set for each range, since the program keeps the value from its last draw.
            glUniform1f(program->location("u_dim"), dim);
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(to - from));
            ++calls;
        };
        drawRange(run.firstVertex, std::min(end, veilStart), veil ? 1.0f - veil->alpha : 1.0f);
        drawRange(std::max(run.firstVertex, veilEnd), end, 1.0f);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return calls;
}

} // namespace engine
