#include "engine/render/Window.h"

#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/FrameWait.h"
#include "engine/render/GlContext.h"

// Before the X11 headers, whose macros (None, Bool) would clash with its names.
#if __has_include("engine/input/Input.h")
#include "engine/input/Input.h"
#define LANERUNNER_HAS_INPUT 1
#endif

#include "engine/render/Gl.h"
#include <SDL2/SDL.h>
#if !defined(__EMSCRIPTEN__)
#include <SDL2/SDL_syswm.h>
#include <epoxy/egl.h>
#endif

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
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

// The current EGL surface's size (the offscreen driver's, Wayland's), if one is current.
std::optional<glm::ivec2> eglSurfaceSize() {
#if defined(__EMSCRIPTEN__)
    return std::nullopt; // the canvas's drawable size is SDL's
#else
    if (!epoxy_has_egl()) return std::nullopt;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE ||
        !eglQuerySurface(display, surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(display, surface, EGL_HEIGHT, &height))
        return std::nullopt;
    return glm::ivec2(width, height);
#endif
}

// An X window's size as the X server has it.
std::optional<glm::ivec2> x11WindowSize([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    return glm::ivec2(attributes.width, attributes.height);
#else
    return std::nullopt;
#endif
}

} // namespace

Window::Window(const WindowOptions& options) : offscreen_(options.offscreen), uncapped_(options.uncapped) {
    [[maybe_unused]] DriverAllocations driver;
    startVideo(offscreen_);
    glcontext::request(options.depthBuffer);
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
    measure();
}

void Window::measure() {
    if (auto size = x11WindowSize(window_)) {
        drawableSize_ = *size;
    } else if (auto surface = eglSurfaceSize()) {
        drawableSize_ = *surface;
    } else {
        SDL_GL_GetDrawableSize(window_, &drawableSize_.x, &drawableSize_.y);
    }
}

Window::~Window() {
    [[maybe_unused]] DriverAllocations driver;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void Window::pumpEvents(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, world);
#ifdef LANERUNNER_HAS_INPUT
    if (drawableSize_ != reportedSize_)
        if (auto* input = world.system<Input>()) {
            input->setScreenSize(drawableSize_.x, drawableSize_.y);
            reportedSize_ = drawableSize_;
        }
#endif
}

void Window::handle(const SDL_Event& event, World& world) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) {
        measure();
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
        // The size SDL reports with these is the screen's after a fullscreen request, whether or not
        // the window manager honoured it: the input system hears the measured one instead.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED) return;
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
        measure();
    }
    const FramePacing pacing = pacingFor(display);
    if (!offscreen_) applySwapInterval(pacing.vSyncCount);
    SDL_GL_SwapWindow(window_);
    // A swap on the offscreen driver's pbuffer shows nothing and so never waits for the frame: a
    // software driver would keep every frame's queued work, and the buffers it reads, piling up.
    // Waiting here, as a real swap does, keeps memory flat.
    if (swapDoesNotWait_) glFinish();
    if (offscreen_) return; // no pacing, and no frame cost anyone chooses by
    const auto swapped = std::chrono::steady_clock::now();
    // A swap that waits for the display's refresh hides what the frame cost: unknown then.
    const bool waited = pacing.vSyncCount > 0 && swapWatch_.swapWaits();
    if (frameBegan_ != std::chrono::steady_clock::time_point{}) {
        lastFrameWork_ = waited ? 0.0 : std::chrono::duration<double>(swapped - frameBegan_).count();
    }
    if (pacing.vSyncCount == 0) paceTo(pacing.targetFrameRate);
    if (pacing.vSyncCount > 0) watchSync(pacing.vSyncCount);
    frameBegan_ = std::chrono::steady_clock::now();
}

void Window::watchSync(int vSyncCount) {
    using clock = std::chrono::steady_clock;
    const int framesPerSecond = std::max(refreshRate() / vSyncCount, 1);
    const auto now = clock::now();
    swapWatch_.presented(std::chrono::duration<double>(now - lastPresent_).count(), 1.0 / framesPerSecond);
    if (!swapWatch_.swapWaits()) paceTo(framesPerSecond);
    lastPresent_ = clock::now();
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60; // unknown, as on a virtual X server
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
    swapWatch_.reset();
    SDL_GL_SetSwapInterval(vSyncCount);
}

void Window::paceTo(int framesPerSecond) { waitForFrame(nextFrameDue_, framesPerSecond); }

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
