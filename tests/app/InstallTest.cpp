// Installs the build into a temporary prefix and starts the installed program from another folder,
// as a player's menu entry would: it must find its own installed content, not the source tree's.
#include "tests/app/RunProgram.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Outcome = testing_support::ProgramOutcome;

Outcome run(const std::string& command) { return testing_support::runCommand(command + " 2>&1"); }

TEST(Install, InstalledProgramStartsFromAnotherFolderWithItsOwnContent) {
    testing_support::TempFolder prefix;
    testing_support::TempFolder elsewhere;
    const Outcome installed = run(std::string(LANERUNNER_CMAKE) + " --install " + LANERUNNER_BUILD_DIR + " --prefix " +
                                  prefix.path().string());
    ASSERT_EQ(installed.status, 0) << installed.output;

    const std::filesystem::path share = prefix.path() / "share";
    const std::filesystem::path program = prefix.path() / "games/lanerunner";
    for (const std::filesystem::path& file :
         {program, share / "lane-runner/content/settings.json", share / "applications/lane-runner.desktop",
          share / "icons/hicolor/scalable/apps/lane-runner.svg", share / "icons/hicolor/48x48/apps/lane-runner.png",
          share / "icons/hicolor/256x256/apps/lane-runner.png", share / "metainfo/org.example.lanerunner.metainfo.xml",
          share / "man/man6/lanerunner.6.gz", share / "doc/lane-runner/copyright",
          share / "doc/lane-runner/changelog.gz"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
    }
    // The menu entry names the program where this prefix holds it, which need not be on the PATH.
    const std::string entry = testing_support::fileText(share / "applications/lane-runner.desktop");
    EXPECT_NE(entry.find("\nExec=" + program.string() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=lane-runner\n"), std::string::npos) << entry;

    // The menu entry's command, run from a folder that holds nothing of the game's.
    const std::string start = "cd " + elsewhere.path().string() +
                              " && env -u LANERUNNER_CONTENT SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                              program.string() + " --data-dir " + (elsewhere.path() / "data").string() +
                              " --headless --frames 120 --seed 5";
    const Outcome played = run(start);
    EXPECT_EQ(played.status, 0) << played.output;

    // A fault in the installed settings stops the installed program, so those are what it reads.
    std::ofstream(share / "lane-runner/content/settings.json") << "{";
    const Outcome broken = run(start);
    EXPECT_EQ(broken.status, 1) << broken.output;
    EXPECT_NE(broken.output.find((share / "lane-runner/content").string()), std::string::npos) << broken.output;
}

} // namespace
