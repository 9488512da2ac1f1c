/*
 * Turns a vertex and a fragment source file into a linked GL program and feeds it material values.
 * load() compiles both stages, links them, sets the initial uniforms and then records the uniforms
 * that materials may set, with the values they hold at that moment. applyMaterial() later walks
 * that record, so a uniform missing from it is not touched by materials. Failures are logged and
 * come back as 0 from compile() and null from load().
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Material.h"

#include "engine/render/Gl.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {

// An unreadable file gives nullopt, which keeps it apart from an empty one.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string infoLog(unsigned object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length and reports 0 when there is no log, so the
    // buffer has at least one byte; the zero and trailing newlines are trimmed below.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// The variant's definitions go right after the #version line, which must stay first.
std::string withDefinitions(const std::string& source, bool textured) {
    if (!textured) return source;
    const size_t versionEnd = source.rfind("#version", 0) == 0 ? source.find('\n') : std::string::npos;
    if (versionEnd == std::string::npos) return "#define MAIN_TEXTURE 1\n" + source;
    return source.substr(0, versionEnd + 1) + "#define MAIN_TEXTURE 1\n" + source.substr(versionEnd + 1);
}

// Returns 0 after logging when the file is missing or does not compile.
unsigned compile(const std::filesystem::path& path, GLenum stage, bool textured, Log& log) {
    auto source = readFile(path);
    if (!source) {
        log.error("cannot read the shader " + path.string());
        return 0;
    }
    // The preamble goes on first, so that the definition is placed after a #version line at the
    // head of the combined text.
    const std::string full = withDefinitions(glcontext::withPreamble(*source), textured);
    unsigned shader = glCreateShader(stage);
    const char* text = full.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log.error("the shader " + path.string() + " does not compile: " + infoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::load(const std::filesystem::path& folder, const std::string& name,
                                                   bool textured, Log& log) {
    unsigned vertex = compile(folder / (name + ".vert"), GL_VERTEX_SHADER, textured, log);
    // The fragment stage is skipped when the vertex stage failed, so a single error is logged and
    // only the vertex shader can be left to delete.
    unsigned fragment = vertex ? compile(folder / (name + ".frag"), GL_FRAGMENT_SHADER, textured, log) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    unsigned program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log.error("the shader " + (folder / name).string() + " does not link: " + infoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    // Must come before findMaterialUniforms(), which takes the values the uniforms hold then as
    // the fallbacks for unset properties.
    glcontext::setInitialUniforms(program, {folder / (name + ".vert"), folder / (name + ".frag")});
    std::unique_ptr<ShaderProgram> result(new ShaderProgram(program, name));
    result->findMaterialUniforms();
    return result;
}

ShaderProgram::ShaderProgram(unsigned handle, std::string name) : handle_(handle), name_(std::move(name)) {}

ShaderProgram::~ShaderProgram() { glDeleteProgram(handle_); }

int ShaderProgram::location(const char* uniform) const { return glGetUniformLocation(handle_, uniform); }

void ShaderProgram::findMaterialUniforms() {
    GLint count = 0;
    glGetProgramiv(handle_, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below acts on the program in use, and this one stays in use afterwards.
    glUseProgram(handle_);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(handle_, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        if (length == 0 || name[0] != '_') continue;
        const int where = glGetUniformLocation(handle_, name);
        if (type == GL_SAMPLER_2D) {
            glUniform1i(where, 0); // the main texture's unit
            continue;
        }
        if (type != GL_FLOAT && type != GL_FLOAT_VEC2 && type != GL_FLOAT_VEC3 && type != GL_FLOAT_VEC4) continue;
        // Room for the widest type kept: a float fills only x and a vec3 fills xyz, the rest
        // staying 0.
        glm::vec4 initial(0.0f);
        glGetUniformfv(handle_, where, &initial.x);
        uniforms_.push_back({name, where, type, initial});
    }
}

// The program must already be in use, since the glUniform calls go to the current one. Each
// recorded uniform is sent again on every call, so a value from the previous material does not
// linger where this one sets nothing. If a property name occurs twice, the first wins.
void ShaderProgram::applyMaterial(const Material& material) const {
    for (const MaterialUniform& u : uniforms_) {
        glm::vec4 v = u.initial;
        for (const MaterialProperty& p : material.properties()) {
            if (p.name == u.name) {
                v = p.value;
                break;
            }
        }
        switch (u.type) {
        case GL_FLOAT: glUniform1f(u.location, v.x); break;
        case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
        case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
        default: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
        }
    }
}

} // namespace engine
