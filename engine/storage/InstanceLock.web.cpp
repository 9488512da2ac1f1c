#include "engine/storage/InstanceLock.h"

#include <emscripten.h>

#include <stdexcept>

namespace engine {

namespace {

// The page takes the saves' lock (a Web Lock, held while the page lives) before the program starts;
// a second tab of the game waits for it and does not start meanwhile, so this holds only should the
// page have started the program without it.
// clang-format off
EM_JS(int, pageHoldsSavesLock, (), { return Module.laneRunnerSaves && Module.laneRunnerSaves.locked ? 1 : 0; });
// clang-format on

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    if (!pageHoldsSavesLock()) {
        throw std::runtime_error("the game is already open in another tab of this browser, which keeps its saves in " +
                                 dataFolder.string() + "; close that tab first");
    }
}

InstanceLock::~InstanceLock() = default;

} // namespace engine
