#include "app/FreshDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lanerunner {

FreshDataFolder::FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanerunner-data-XXXXXX").string();
    // mkdtemp makes the folder only the user may enter, under a name no other run has.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a data folder in " + std::filesystem::temp_directory_path().string() +
                                 ": " + std::strerror(errno));
    }
    path_ = pattern;
}

FreshDataFolder::~FreshDataFolder() {
    std::error_code ignored; // a folder left behind in the temporary folder is no reason to fail the run
    std::filesystem::remove_all(path_, ignored);
}

} // namespace lanerunner
