#include "engine/ui/FontFiles.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page's fonts fetched on demand (app/web/lanerunner.pre.js): 1 here (or not one of them), 0 on
// its way.
// clang-format off
EM_JS(int, pageFontArrived, (const char* name), {
    return Module.laneRunnerFonts ? Module.laneRunnerFonts.arrived(UTF8ToString(name)) : 1;
});
// clang-format on

} // namespace

bool fontFileArrived(const std::string& fileName) { return pageFontArrived(fileName.c_str()) != 0; }

} // namespace engine
