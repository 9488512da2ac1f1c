#include "engine/core/Fault.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

namespace {

// The place as the repository names it: the build passes the source root and the engine's own
// include folder, through which engine headers are reached.
std::string_view shortened(std::string_view file) {
    for (std::string_view root :
         {std::string_view(LANERUNNER_ENGINE_INCLUDE_DIR "/"), std::string_view(LANERUNNER_SOURCE_ROOT "/")}) {
        if (file.starts_with(root)) return file.substr(root.size());
    }
    return file;
}

std::string typeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    // The namespace says nothing the object and field do not.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

} // namespace

void programmerError(Log* log, std::string_view what, SourcePlace where) {
    const std::string line =
        std::string(what) + " (" + std::string(shortened(where.file)) + ":" + std::to_string(where.line) + ")";
    std::fprintf(stderr, "lanerunner: %s\n", line.c_str());
    std::fflush(stderr);
    if (log) {
        log->setStderr(false); // already written above; the log file and its sinks still get it
        log->error(line);
    }
    std::abort();
}

void notWired(const Component& owner, Lack lack, std::string_view name, SourcePlace where) {
    const std::string type = typeName(typeid(owner));
    const std::string what =
        lack == Lack::Field ? type + "." + std::string(name) : type + " needs " + std::string(name);
    programmerError(&owner.log(), "not wired: " + what + " (object \"" + owner.object().name() + "\")", where);
}

} // namespace engine
