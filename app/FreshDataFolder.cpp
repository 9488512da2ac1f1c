#include "app/FreshDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace lanerunner {

namespace {

// The variable that names the temporary folder, looked for in the order the system library reads
// them; none: the folder is /tmp.
const char* temporaryFolderVariable() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* value = std::getenv(name); value && *value) return name;
    return nullptr;
}

// The temporary folder, or a refusal saying in a line which folder it is, what named it, and what to do.
std::filesystem::path temporaryFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (!error) return folder;
    const char* variable = temporaryFolderVariable();
    const std::filesystem::path named = variable ? std::getenv(variable) : "/tmp";
    std::error_code ignored;
    const bool exists = std::filesystem::exists(named, ignored);
    const std::string problem = !exists ? "does not exist"
                                : !std::filesystem::is_directory(named, ignored)
                                    ? "is not a folder"
                                    : "cannot be used: " + error.default_error_condition().message();
    throw std::runtime_error("cannot make a data folder for the replay: the temporary folder " + named.string() +
                             (variable ? std::string(" (named by ") + variable + ")" : std::string()) + " " + problem +
                             "; " + (variable ? std::string("set ") + variable + " to a folder, or " : "") +
                             "name the data folder with --data-dir");
}

} // namespace

FreshDataFolder::FreshDataFolder() {
    const std::filesystem::path temporary = temporaryFolder();
    std::string pattern = (temporary / "lanerunner-data-XXXXXX").string();
    // mkdtemp makes the folder only the user may enter, under a name no other run has.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a data folder in " + temporary.string() + ": " + std::strerror(errno));
    }
    path_ = pattern;
}

FreshDataFolder::~FreshDataFolder() {
    std::error_code ignored; // a folder left behind in the temporary folder is no reason to fail the run
    std::filesystem::remove_all(path_, ignored);
}

} // namespace lanerunner
