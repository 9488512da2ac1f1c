// The reference for the whole-program figures: a bare SDL2 window with an OpenGL 3.3 core context, in
// the least a real game loop does. It clears and presents frames, reports times like the program
// does, and quits.
//
//   lanerunner_bare_window [WIDTH HEIGHT] [--triangle] [--frames N] [--fps N]
//
// --triangle draws one shaded full-window triangle every frame (which also makes a software GL
// driver start its shader compiler, as any real renderer's first frame does); --frames N presents N
// frames (default 1); --fps N paces the loop to N frames a second the way the game does (no vertical
// sync, a sleep until the next frame is due); without it there is no vertical sync and no wait.
// LANERUNNER_REPORT_FIRST_FRAME=1 prints the wall-clock time of the first frame on stderr;
// LANERUNNER_FRAME_LOG=FILE writes a line per frame with its wall and process CPU seconds.
#include "engine/render/FrameLog.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace {

struct Options {
    int width = 540;
    int height = 960;
    bool triangle = false;
    int frames = 1;
    int framesPerSecond = 0;
};

bool parse(int argc, char** argv, Options& o) {
    int i = 1;
    if (argc > 2 && argv[1][0] != '-') {
        o.width = std::atoi(argv[1]);
        o.height = std::atoi(argv[2]);
        i = 3;
    }
    for (; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--triangle") {
            o.triangle = true;
        } else if ((flag == "--frames" || flag == "--fps") && i + 1 < argc) {
            (flag == "--frames" ? o.frames : o.framesPerSecond) = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    return o.width > 0 && o.height > 0 && o.frames > 0 && o.framesPerSecond >= 0;
}

unsigned makeTriangleProgram() {
    const char* vertex = "#version 330 core\nvoid main() { vec2 p[3] = vec2[](vec2(-1, -1), vec2(3, -1), "
                         "vec2(-1, 3)); gl_Position = vec4(p[gl_VertexID], 0, 1); }\n";
    const char* fragment =
        "#version 330 core\nout vec4 c; void main() { c = vec4(gl_FragCoord.xy / 1000.0, 0.5, 1); }\n";
    GLuint program = glCreateProgram();
    for (auto [stage, text] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
        GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    return program;
}

void reportFirstFrame() {
    if (!std::getenv("LANERUNNER_REPORT_FIRST_FRAME")) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "first frame at %.6f\n", std::chrono::duration<double>(now).count());
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [WIDTH HEIGHT] [--triangle] [--frames N] [--fps N]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    SDL_GL_SetSwapInterval(0);
    const bool offscreen = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    const unsigned program = options.triangle ? makeTriangleProgram() : 0;
    engine::FrameLog log(options.frames);

    using clock = std::chrono::steady_clock;
    const auto period =
        options.framesPerSecond > 0
            ? std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / options.framesPerSecond))
            : clock::duration::zero();
    auto nextFrameDue = clock::now();
    bool quit = false;
    for (int frame = 0; frame < options.frames && !quit; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
        glClearColor(0.4f, 0.6f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (program) {
            glUseProgram(program);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        SDL_GL_SwapWindow(window);
        if (offscreen) glFinish(); // as the program does: a pbuffer swap does not wait
        if (frame == 0) reportFirstFrame();
        log.frameShown();
        if (period > clock::duration::zero()) {
            const auto now = clock::now();
            if (nextFrameDue < now - period) nextFrameDue = now;
            std::this_thread::sleep_until(nextFrameDue);
            nextFrameDue += period;
        }
    }
    log.write();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
