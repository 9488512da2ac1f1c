#pragma once
// The program's window with its OpenGL 3.3 core context, made through SDL. The same class serves the
// headless screenshot path: there it opens on SDL's offscreen driver, so Mesa draws in software
// and nothing shows. Events are pumped here and handed to the input system when it exists. The first
// window of the process picks the video driver (offscreen or not) for every later one.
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
    // close request sets quitRequested().
    void pumpEvents(World& world);
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

    // Shows the drawn frame, then waits as the Display's vertical sync / target frame rate ask
    // (no waiting offscreen or uncapped, where runs go as fast as they can).
    void present(const Display& display);
    // What present() applies for these Display settings: none offscreen or uncapped.
    FramePacing pacingFor(const Display& display) const;

    // Presents a frame of plain black, for the moment before the first real frame is ready.
    void showBlank();

    glm::ivec2 drawableSize() const;
    bool offscreen() const { return offscreen_; }
    // The current back buffer as RGBA rows from the top; call before present().
    std::vector<std::uint8_t> readPixels() const;

private:
    void handle(const SDL_Event& event, World& world);
    void applySwapInterval(int vSyncCount);
    void paceTo(int framesPerSecond);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool uncapped_ = false;
    bool fullscreen_ = false;
    bool swapDoesNotWait_ = false; // on SDL's offscreen driver, whatever the options said
    bool quitRequested_ = false;
    int appliedVSync_ = -1;
    std::chrono::steady_clock::time_point nextFrameDue_{};
};

} // namespace engine
