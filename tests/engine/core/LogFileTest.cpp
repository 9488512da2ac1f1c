// The log file in the data folder stays small: it is rotated once, never left to grow.
#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/FileText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Uses the default limit. A file of exactly 1,048,576 bytes is already full, so opening it moves
// the old text aside whole and the new line starts an empty file.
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
    EXPECT_EQ(testing_support::fileText(file), "a new run\n");
    EXPECT_EQ(testing_support::fileText(fs::path(file.string() + ".1")), earlier);
}

// Each line takes 15 bytes with its prefix and line end, so six fit below the limit of 100 (90
// bytes) and a seventh would make 105. The 30 lines, 450 bytes in all, force several rotations.
TEST(LogFile, GrowingPastTheLimitRotatesKeepingOneOlderFile) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "lanerunner.log";
    engine::Log log;
    log.setStderr(false);
    ASSERT_TRUE(log.openFile(file, 100));
    for (int i = 10; i < 40; ++i) {
        log.error("line " + std::to_string(i));
        // Checked after each line, so the file may not pass the limit even for a moment between
        // two calls.
        EXPECT_LT(fs::file_size(file), 100u) << i;
    }
    log.closeFile();
    // The older file and the current one together end with the latest lines, none lost between.
    std::istringstream both(testing_support::fileText(fs::path(file.string() + ".1")) +
                            testing_support::fileText(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(both, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 5u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last line is number 39, so n kept lines must start at 40 - n: eight lines run from
        // 32 to 39. A gap or a swapped order shifts the numbers.
        EXPECT_EQ(lines[i], "error: line " + std::to_string(40 - lines.size() + i));
    }
    // Several rotations still leave two files, so each one replaces the older file instead of
    // adding another.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

// A 2,000,000-character line (a script's) is cut instead of pushing the earlier lines out.
TEST(LogFile, AVeryLongLineIsCutAndTheLinesBeforeItStay) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "lanerunner.log";
    engine::Log log;
    log.setStderr(false);
    ASSERT_TRUE(log.openFile(file));
    log.info("before");
    log.info(std::string(2'000'000, 'y'));
    log.info("after");
    log.closeFile();
    const std::string text = testing_support::fileText(file);
    // The extra 100 bytes leave room for the two short lines and the note about the cut.
    EXPECT_LT(text.size(), engine::Log::kLineLimit + 100);
    EXPECT_EQ(text.rfind("before\n", 0), 0u);
    EXPECT_NE(text.find(" more bytes cut]\nafter\n"), std::string::npos);
    // Uncut, the line would be larger than the megabyte that triggers a rotation in the first
    // test.
    EXPECT_FALSE(fs::exists(file.string() + ".1"));
}

// FILE.1 a folder: rotating would truncate the log without keeping it anywhere.
TEST(LogFile, WhenTheOlderFileCannotBeReplacedTheLogIsKeptAsItIs) {
    // Covers both moments of rotation: while the log grows from empty, and on opening, where 121
    // bytes already exceed the limit of 100.
    for (const bool fullWhenOpened : {false, true}) {
        SCOPED_TRACE(fullWhenOpened);
        testing_support::TempFolder folder;
        const auto file = folder.path() / "lanerunner.log";
        fs::create_directory(file.string() + ".1");
        const std::string earlier = fullWhenOpened ? std::string(120, 'x') + "\n" : "";
        std::ofstream(file) << earlier;
        engine::Log log;
        log.setStderr(false);
        engine::LogCapture capture(log);
        log.openFile(file, 100);
        for (int i = 10; i < 40; ++i) log.info("line " + std::to_string(i));
        log.closeFile();
        const std::string text = testing_support::fileText(file);
        EXPECT_EQ(text.rfind(earlier + (fullWhenOpened ? "" : "line 10\n"), 0), 0u) << text;
        // Thirty lines are logged, yet the failure is reported once, not again for each line.
        ASSERT_EQ(capture.errors.size(), 1u);
        EXPECT_NE(capture.errors[0].find("cannot rotate the log file " + file.string()), std::string::npos)
            << capture.errors[0];
    }
}

// The log would otherwise grow, or be created, wherever the link points.
TEST(LogFile, ALinkInTheFilesPlaceIsNotFollowed) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "lanerunner.log";
    const auto existing = folder.path() / "notes.txt";
    std::ofstream(existing) << "mine\n";
    for (const fs::path& target : {existing, folder.path() / "missing.txt"}) {
        SCOPED_TRACE(target.string());
        // Removes the link and not its target, so the second round can put a new link in the same
        // place. In the first round there is nothing to remove.
        fs::remove(file);
        fs::create_symlink(target, file);
        // Noted before the log is opened, so that the check below can tell a target created
        // through the link from one that was there.
        const bool existed = fs::exists(target);
        engine::Log log;
        log.setStderr(false);
        engine::LogCapture capture(log);
        EXPECT_FALSE(log.openFile(file));
        // Logging after the refused opening must not reach the target either.
        log.info("a line");
        EXPECT_EQ(fs::exists(target), existed);
        if (existed) {
            EXPECT_EQ(testing_support::fileText(target), "mine\n");
        }
        ASSERT_EQ(capture.errors.size(), 1u);
        EXPECT_NE(capture.errors[0].find(file.string() + " is a symbolic link"), std::string::npos)
            << capture.errors[0];
    }
}

} // namespace
