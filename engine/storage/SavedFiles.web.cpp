#include "engine/storage/SavedFiles.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page's saves (app/web/lanerunner.pre.js) copy the folder to persistent storage soon.
// clang-format off
EM_JS(void, pageSavesChanged, (), {
    if (Module.laneRunnerSaves) Module.laneRunnerSaves.changed();
});
// clang-format on

} // namespace

void savedFilesChanged() { pageSavesChanged(); }

} // namespace engine
