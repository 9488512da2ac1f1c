// The log file in the data folder stays small: it is rotated once, never left to grow.
#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, AFileOfAMegabyteIsRotatedWhenOpened) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "lanerunner.log";
    const std::string earlier(std::size_t{1} << 20, 'x');
    std::ofstream(file) << earlier;

    engine::Log log;
    log.setStderr(false);
    ASSERT_TRUE(log.openFile(file));
    log.info("a new run");
    log.closeFile();
    EXPECT_EQ(contentsOf(file), "a new run\n");
    EXPECT_EQ(contentsOf(fs::path(file.string() + ".1")), earlier);
}

TEST(LogFile, GrowingPastTheLimitRotatesKeepingOneOlderFile) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "lanerunner.log";
    engine::Log log;
    log.setStderr(false);
    ASSERT_TRUE(log.openFile(file, 100));
    for (int i = 10; i < 40; ++i) {
        log.error("line " + std::to_string(i));
        EXPECT_LT(fs::file_size(file), 100u) << i;
    }
    log.closeFile();
    // The older file and the current one together end with the latest lines, none lost between.
    std::istringstream both(contentsOf(fs::path(file.string() + ".1")) + contentsOf(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(both, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], "error: line " + std::to_string(40 - lines.size() + i));
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

} // namespace
