#include "engine/storage/SavedFiles.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page's saves (app/web/lanerunner.pre.js) copy the folder to persistent storage soon.
EM_JS(void, pageSavesChanged, (), {
    if (Module.laneRunnerSaves) Module.laneRunnerSaves.changed();
});

} // namespace

void savedFilesChanged() { pageSavesChanged(); }

} // namespace engine
