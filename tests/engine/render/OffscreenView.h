/*
 * Runs a World against an offscreen window and hands back what was drawn as pixels a test can
 * read. A test fills the world and queues any overlay first, then calls frame(), which runs one
 * world frame and copies the window's pixels into a Picture of its own.
 */
#pragma once
// A World drawing into an offscreen window, for tests that look at the picture.
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::testing {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // rows from the top
    glm::ivec4 at(int x, int y) const {
        // Four bytes a pixel: in a picture 64 wide, (1, 2) starts at (2 * 64 + 1) * 4 = 516. Both
        // coordinates must lie inside the picture.
        const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

class OffscreenView {
public:
    OffscreenView(int width, int height, bool depthBuffer = true)
        : window(makeOptions(width, height, depthBuffer)), world(std::make_unique<World>()),
          renderer(&world->addSystem<Renderer>(window, std::filesystem::path(LANERUNNER_CONTENT_DIR) / "shaders")) {
        world->addSystem<Display>();
    }
    ~OffscreenView() { world.reset(); } // the renderer goes before the window's context

    Picture frame() {
        world->runFrame();
        Picture p;
        const glm::ivec2 size = window.drawableSize();
        p.width = size.x;
        p.height = size.y;
        p.rgba = window.readPixels();
        return p;
    }

    // Built in this order, as the renderer is added to the world and given the window. The world
    // owns the renderer, so the plain pointer is valid only while the world lives.
    Window window;
    std::unique_ptr<World> world;
    Renderer* renderer;

private:
    static WindowOptions makeOptions(int width, int height, bool depthBuffer) {
        WindowOptions o;
        o.width = width;
        o.height = height;
        o.offscreen = true;
        o.depthBuffer = depthBuffer;
        return o;
    }
};

inline glm::vec3 rgb(const glm::ivec4& pixel) { return glm::vec3(pixel) / 255.0f; }

} // namespace engine::testing
