#pragma once
// The program's window with its OpenGL 3.3 core context, made through SDL. The same class serves the
// headless screenshot path: there it opens on SDL's offscreen driver, so Mesa draws in software
// and nothing shows. Events are pumped here and handed to the input system when it exists. The first
// window of the process picks the video driver (offscreen or not) for every later one.
#include "engine/render/SwapWatch.h"

#include <glm/glm.hpp>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

class Display;
class World;

// How present() waits after a swap: vertical sync 0 or every n-th refresh; with no sync, the frame
// rate the loop paces itself to (<= 0: none).
struct FramePacing {
    int vSyncCount = 0;
    int targetFrameRate = 0;
    bool operator==(const FramePacing&) const = default;
};

struct WindowOptions {
    std::string title = "Lane Runner";
    int width = 540; // portrait: the game is made for phones
    int height = 960;
    bool fullscreen = false;
    bool offscreen = false; // draw without showing anything (headless screenshots)
    bool uncapped = false;  // for measuring: no vertical sync and no frame rate target, whatever the game sets
    // Without one the 3D scene is drawn into a target of its own at every size and copied into the
    // window (Renderer), which costs a copy at full size, but the software rasteriser then shades the
    // window's screen-aligned rectangles (the scene's picture stretched, the UI) on its fast path:
    // what a scene drawn smaller needs to pay.
    bool depthBuffer = true;
};

// No display to open a window on: no X11 or Wayland server answers, and no video driver was asked
// for by name (SDL_VIDEODRIVER), where SDL would otherwise fall back to its invisible offscreen one.
class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Throws NoDisplay when there is no display to show the window on, std::runtime_error with
    // SDL's reason when the window or the context can't be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event: input goes to the input system, focus to the Display, and a
    // close request sets quitRequested(). The input system's screen size is the drawable size,
    // told again whenever it changes.
    void pumpEvents(World& world);
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Shows the drawn frame, then waits as the Display's vertical sync / target frame rate ask
    // (no waiting offscreen or uncapped, where runs go as fast as they can). Where the swap turns
    // out not to wait for a sync it was asked for, the loop paces itself to the display's refresh.
    void present(const Display& display);
    // What present() applies for these Display settings: none offscreen or uncapped.
    FramePacing pacingFor(const Display& display) const;

    // The wall seconds the last presented frame took before any waiting for the pace: from the end
    // of the present before it to the end of its swap (0 before the second frame).
    double lastFrameWork() const { return lastFrameWork_; }

    // Presents a frame of plain black, for the moment before the first real frame is ready.
    void showBlank();

    // The size in pixels of what is drawn into: the window's surface as it really is, measured at
    // every change of the window. SDL's own figure is the screen's once fullscreen is asked for,
    // even where the window manager leaves the window as it was.
    glm::ivec2 drawableSize() const { return drawableSize_; }
    bool offscreen() const { return offscreen_; }
    // The current back buffer as RGBA rows from the top; call before present().
    std::vector<std::uint8_t> readPixels() const;

private:
    void handle(const SDL_Event& event, World& world);
    void measure();
    void applySwapInterval(int vSyncCount);
    void paceTo(int framesPerSecond);
    void watchSync(int vSyncCount);
    int refreshRate() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool uncapped_ = false;
    bool fullscreen_ = false;
    bool swapDoesNotWait_ = false; // on SDL's offscreen driver, whatever the options said
    bool quitRequested_ = false;
    glm::ivec2 drawableSize_{0};
    glm::ivec2 reportedSize_{0}; // the size the input system was last told
    int appliedVSync_ = -1;
    std::chrono::steady_clock::time_point nextFrameDue_{};
    std::chrono::steady_clock::time_point lastPresent_{};
    SwapWatch swapWatch_;
    std::chrono::steady_clock::time_point frameBegan_{};
    double lastFrameWork_ = 0;
};

} // namespace engine
