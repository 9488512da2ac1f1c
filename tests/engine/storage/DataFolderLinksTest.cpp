// No file of the data folder is opened through a symbolic link: a link there would have the game
// create, lock or overwrite a file wherever it points. Each is refused with one line naming it.
#include "engine/core/Log.h"
#include "engine/storage/DeviceIdentifier.h"
#include "engine/storage/SqlitePreferences.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/FileText.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(DataFolderLinks, AreNotFollowed) {
    engine::Log log;
    log.setStderr(false);
    const auto openStore = [&](const fs::path& folder) { engine::SqlitePreferences store(folder, log); };
    // No machine id, so the kept identifier is read or made.
    const auto identify = [&](const fs::path& folder) { engine::deviceIdentifier(folder, log, {}); };
    struct Case {
        const char* link;
        bool dangling;
        bool withDatabase; // a journal without its database is moved aside instead (not followed either)
        std::function<void(const fs::path&)> open;
    };
    const Case cases[] = {
        {engine::InstanceLock::kFileName, true, false, openStore},
        {engine::InstanceLock::kFileName, false, false, openStore},
        {"preferences.sqlite-wal", false, true, openStore},
        {"preferences.sqlite-shm", true, true, openStore},
        {"device-id.tmp", false, false, identify},
        {"device-id", false, false, identify},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.dangling ? " (dangling)" : ""));
        testing_support::TempFolder folder;
        const auto target = folder.path() / "target";
        if (c.withDatabase) openStore(folder.path());
        if (!c.dangling) std::ofstream(target) << "0123456789abcdef0123456789abcdef\n";
        fs::create_symlink(target, folder.path() / c.link);
        const std::string before = testing_support::fileText(target);
        try {
            c.open(folder.path());
            ADD_FAILURE() << "opened through the link";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find((folder.path() / c.link).string() + " is a symbolic link"), std::string::npos)
                << message;
        }
        EXPECT_EQ(fs::exists(target), !c.dangling);
        EXPECT_EQ(testing_support::fileText(target), before);
    }
}

} // namespace
