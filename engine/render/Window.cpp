#include "engine/render/Window.h"

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/FrameWait.h"
#include "engine/render/GlContext.h"

#include "engine/render/Gl.h"
#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#define LANERUNNER_HAS_INPUT 1
#endif

namespace engine {

namespace {

// The GL driver keeps a few small allocations for the life of the process and reports them from a
// module it has unloaded by then, which leak checking can't tell apart from ours: it skips the
// driver's own start-up and shut-down.
struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    DriverAllocations() = default;
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The drivers SDL falls back to when no display answers: they show nothing.
bool showsWindows(const char* driver) {
    const std::string_view name = driver ? driver : "";
    return !name.empty() && name != "offscreen" && name != "dummy" && name != "evdev";
}

// Video only: game controllers and sound start elsewhere, off the path to the first frame. The video
// system and the GL library stay loaded once started, for the rest of the process: a later window
// (tests open many) starts faster, and the driver is not unloaded under its own threads' feet.
void startVideo(bool offscreen) {
    static bool started = false;
    if (started) return;
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Read before the start, which falls back to a driver of its own choice.
    const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverNamed = offscreen || (named && *named);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (!driverNamed) throw NoDisplay(std::string("no display found: ") + SDL_GetError());
        fail("cannot start the video system");
    }
    if (!driverNamed && !showsWindows(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("no display found: neither an X11 display (DISPLAY) nor a Wayland one (WAYLAND_DISPLAY) "
                        "could be reached");
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("cannot load the OpenGL library");
    started = true;
}

} // namespace

Window::Window(const WindowOptions& options) : offscreen_(options.offscreen), uncapped_(options.uncapped) {
    [[maybe_unused]] DriverAllocations driver;
    startVideo(offscreen_);
    glcontext::request();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | glcontext::windowFlags();
    fullscreen_ = options.fullscreen && !offscreen_;
    if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) fail("cannot open the window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        fail("cannot create " + std::string(glcontext::name()));
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Also a windowed run when the environment picks the offscreen driver (tests, benchmarks).
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    swapDoesNotWait_ = videoDriver && std::string_view(videoDriver) == "offscreen";
}

Window::~Window() {
    [[maybe_unused]] DriverAllocations driver;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void Window::pumpEvents(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, world);
}

void Window::handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
        if (auto* display = world.system<Display>()) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) display->reportFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) display->reportFocus(false);
        }
    }
#ifdef LANERUNNER_HAS_INPUT
    if (auto* input = world.system<Input>()) input->handleEvent(event);
#endif
}

void Window::present(const Display& display) {
    if (!offscreen_ && display.fullscreen() != fullscreen_) {
        fullscreen_ = display.fullscreen();
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    const FramePacing pacing = pacingFor(display);
    if (!offscreen_) applySwapInterval(pacing.vSyncCount);
    SDL_GL_SwapWindow(window_);
    // A swap on the offscreen driver's pbuffer shows nothing and so never waits for the frame: a
    // software driver would keep every frame's queued work, and the buffers it reads, piling up.
    // Waiting here, as a real swap does, keeps memory flat.
    if (swapDoesNotWait_) glFinish();
    if (pacing.vSyncCount == 0) paceTo(pacing.targetFrameRate);
}

FramePacing Window::pacingFor(const Display& display) const {
    if (offscreen_ || uncapped_) return {};
    const int vSync = display.playerVSync() ? std::max(display.vSyncCount(), 1) : display.vSyncCount();
    return {vSync, vSync == 0 ? display.targetFrameRate() : 0};
}

void Window::showBlank() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window_);
}

void Window::applySwapInterval(int vSyncCount) {
    if (vSyncCount == appliedVSync_) return;
    appliedVSync_ = vSyncCount;
    SDL_GL_SetSwapInterval(vSyncCount);
}

void Window::paceTo(int framesPerSecond) { waitForFrame(nextFrameDue_, framesPerSecond); }

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

std::vector<std::uint8_t> Window::readPixels() const {
    const glm::ivec2 size = drawableSize();
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&bottomUp[rowBytes * (size.y - 1 - y)], rowBytes, &topDown[rowBytes * y]);
    }
    return topDown;
}

} // namespace engine
