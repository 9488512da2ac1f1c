#include "engine/render/GlContext.h"

#include "engine/render/Gl.h"

#include <SDL2/SDL.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace engine::glcontext {

namespace {

// GLSL ES 3.00 wants the precision of floats in fragment shaders said; high precision everywhere
// keeps the results those of the desktop's shaders.
constexpr std::string_view kPreamble = "#version 300 es\n"
                                       "precision highp float;\n"
                                       "precision highp int;\n"
                                       "precision highp sampler2D;\n";

// "uniform vec4 _Tint = vec4(1.0);": the type, the name and the value.
const std::regex& initialisedUniform() {
    static const std::regex pattern(R"(uniform\s+(float|int|vec2|vec3|vec4)\s+(\w+)\s*=\s*([^;]+);)");
    return pattern;
}

// The numbers of "1.0" or "vec4(0.2, 0.3, 0.4, 1.0)"; one number in a vector's brackets fills it.
std::vector<float> valuesOf(const std::string& type, const std::string& text) {
    std::vector<float> values;
    std::string numbers = text;
    if (const size_t open = text.find('('); open != std::string::npos)
        numbers = text.substr(open + 1, text.rfind(')') - open - 1);
    std::istringstream in(numbers);
    for (std::string item; std::getline(in, item, ',');) values.push_back(std::stof(item));
    const size_t size = type == "float" || type == "int" ? 1 : static_cast<size_t>(type.back() - '0');
    if (values.size() == 1) values.resize(size, values.front());
    values.resize(size, 0.0f);
    return values;
}

} // namespace

void request(bool) {
    // SDL's browser driver makes WebGL 2 for an ES 3.0 context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// The page's size is in the page's units; the canvas has the screen's pixels under them.
std::uint32_t windowFlags() { return SDL_WINDOW_ALLOW_HIGHDPI; }

std::string_view name() { return "a WebGL 2 context"; }

bool hasBaseInstance() { return false; }

std::string withPreamble(const std::string& source) {
    const size_t end = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    const std::string body = source.rfind("#version", 0) != 0 ? source
                             : end == std::string::npos       ? std::string()
                                                              : source.substr(end + 1);
    return std::string(kPreamble) + std::regex_replace(body, initialisedUniform(), "uniform $1 $2;");
}

void setInitialUniforms(unsigned program, const std::vector<std::filesystem::path>& sources) {
    glUseProgram(program);
    for (const auto& path : sources) {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), initialisedUniform());
             it != std::sregex_iterator(); ++it) {
            const std::string type = (*it)[1];
            const GLint where = glGetUniformLocation(program, std::string((*it)[2]).c_str());
            if (where < 0) continue; // declared but unused: the compiler dropped it
            const std::vector<float> v = valuesOf(type, (*it)[3]);
            if (type == "int") glUniform1i(where, static_cast<GLint>(v[0]));
            if (type == "float") glUniform1f(where, v[0]);
            if (type == "vec2") glUniform2f(where, v[0], v[1]);
            if (type == "vec3") glUniform3f(where, v[0], v[1], v[2]);
            if (type == "vec4") glUniform4f(where, v[0], v[1], v[2], v[3]);
        }
    }
}

// The page's canvas has no alpha (the page behind it never shows through), and a copy may take no
// component its source lacks.
PixelFormat screenCopyFormat() { return {GL_RGB8, GL_RGB}; }

PixelFormat sceneTargetFormat() { return {GL_RGBA8, GL_RGBA}; }

// WebGL 2 has no swizzle: the alpha goes out as luminance and alpha, the luminance all white.
void uploadAlphaTexture(int width, int height, const std::vector<std::uint8_t>& alpha) {
    std::vector<std::uint8_t> pairs(alpha.size() * 2, 0xff);
    for (std::size_t i = 0; i < alpha.size(); ++i) pairs[2 * i + 1] = alpha[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 pairs.data());
}

} // namespace engine::glcontext
