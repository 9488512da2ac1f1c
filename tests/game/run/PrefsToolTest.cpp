// `lanerunner prefs`, run as a child process on a fresh data folder.
#include "engine/core/Log.h"
#include "engine/storage/SqlitePreferences.h"
#include "tests/app/RunProgram.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/FileText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Runs the preferences command line through a shell and checks the exit status, standard output
// and standard error of each run. Every call of prefs() is a process of its own, so values pass
// from one call to the next through the data folder that the fixture holds. The tests expect
// status 0 for success, 1 when an entry is missing, a write fails or the folder is in use, and 2
// for a command line that cannot be understood. Where a test opens the store itself, it matters
// whether that happens after the child has ended or while it runs.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

class PrefsToolTest : public ::testing::Test {
protected:
    // `shellSetup` runs before the program in the same shell ("ulimit -f 1").
    Outcome prefs(const std::string& arguments, const std::string& device = "test-device",
                  const std::string& shellSetup = "") {
        // Standard error goes to a file beside the data so that it can be compared apart from
        // standard output. Each run truncates the file, so no message of an earlier call is left
        // in it.
        const auto errFile = folder.path() / "stderr.txt";
        // The pieces are joined without quoting and the shell splits `arguments` into words.
        // `shellSetup` has to bring its own separator, as in "ulimit -f 1;", or the program's path
        // would become an argument of the setup command.
        std::string command = shellSetup + " " + std::string(LANERUNNER_PROGRAM) + " prefs " + arguments +
                              " --data-dir " + folder.path().string() + " --device-id " + device + " 2>" +
                              errFile.string();
        const testing_support::ProgramOutcome run = testing_support::runCommand(command);
        return {run.status, run.output, testing_support::fileText(errFile)};
    }

    // googletest builds a new fixture for each test, so tests share no data, while all calls
    // within one test work on the same folder.
    testing_support::TempFolder folder;
};

TEST_F(PrefsToolTest, SetThenGetAnIntAndOnlyAProtectedEntryIsStored) {
    Outcome set = prefs("set Coins 1500 --type int");
    ASSERT_EQ(set.status, 0) << set.err;
    Outcome get = prefs("get Coins --type int");
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(get.out, "1500\n");

    engine::Log log;
    log.setStderr(false);
    // Opened after both child processes have ended, because a folder held by one process is
    // refused to another.
    engine::SqlitePreferences store(folder.path(), log);
    auto entries = store.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name.size(), 32u);
    EXPECT_EQ(entries[0].name.find_first_not_of("0123456789abcdef"), std::string::npos);
    // std::get throws if the entry holds another type, so this also checks that an int is kept as
    // text. Its 24 Base64 characters stand for 16 to 18 bytes, not for the four digits of 1500.
    const auto& value = std::get<std::string>(entries[0].value);
    EXPECT_EQ(value.size(), 24u);
    EXPECT_EQ(value.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
}

TEST_F(PrefsToolTest, ListShowsTableKeysAndPlainEntriesOfThisDeviceOnly) {
    ASSERT_EQ(prefs("set HighScore 1234.5 --type float").status, 0);
    ASSERT_EQ(prefs("set Potatos -2 --type int").status, 0);
    ASSERT_EQ(prefs("set OVTHasShown 1 --type int").status, 0);
    Outcome list = prefs("list");
    EXPECT_EQ(list.status, 0) << list.err;
    // Potatos comes first although HighScore was set before it, so the listing does not follow the
    // order of the set commands.
    EXPECT_EQ(list.out, "Potatos = -2\nHighScore = 1234.5\nplain OVTHasShown = 1 (int)\n");

    // The plain entry is readable under any device identifier used here; the two protected ones
    // are merely counted, without names or values.
    Outcome elsewhere = prefs("list", "another-device");
    EXPECT_EQ(elsewhere.out, "plain OVTHasShown = 1 (int)\n2 other protected entries (another device identifier, "
                             "or keys not in the table)\n");
    Outcome missing = prefs("get HighScore", "another-device");
    EXPECT_EQ(missing.status, 1);

    ASSERT_EQ(prefs("delete Potatos").status, 0);
    EXPECT_EQ(prefs("get Potatos").status, 1);
}

TEST_F(PrefsToolTest, BadCommandLinesExitWithTwoAndOneErrorLine) {
    // Among them are a missing command, name or type, and 2147483648, which is one more than the
    // largest 32-bit int.
    const char* cases[] = {"frob",
                           "",
                           "get",
                           "get Coins --type double",
                           "set Coins 1500",
                           "set Coins abc --type int",
                           "set Coins 2147483648 --type int",
                           "set HighScore 1,5 --type float",
                           "set HighScore nan --type float",
                           "set HighScore -inf --type float",
                           "set Coins 1 --type int --bogus"};
    for (const char* arguments : cases) {
        SCOPED_TRACE(arguments);
        Outcome o = prefs(arguments);
        EXPECT_EQ(o.status, 2);
        // rfind with position 0 can match only at the start, so a result of 0 means the message
        // begins with this prefix.
        EXPECT_EQ(o.err.rfind("lanerunner prefs: ", 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

// A value that starts with a minus sign is a value, not a flag; one that is no finite number says so.
TEST_F(PrefsToolTest, ValuesThatAreNoFiniteNumbersAreNamedSo) {
    // 1e39 is a finite number but lies above the largest float, about 3.4e38, hence the different
    // reason. The value is tried both before and after --type.
    const std::pair<const char*, const char*> refused[] = {
        {"set HighScore -inf --type float", "lanerunner prefs: cannot read \"-inf\" as float: not a finite number\n"},
        {"set HighScore --type float -nan", "lanerunner prefs: cannot read \"-nan\" as float: not a finite number\n"},
        {"set HighScore inf --type float", "lanerunner prefs: cannot read \"inf\" as float: not a finite number\n"},
        {"set HighScore 1e39 --type float", "lanerunner prefs: cannot read \"1e39\" as float: out of its range\n"},
        {"set Coins -x --type int", "lanerunner prefs: cannot read \"-x\" as int\n"},
    };
    for (const auto& [arguments, message] : refused) {
        Outcome o = prefs(arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        EXPECT_EQ(o.err, message) << arguments;
    }
    const std::pair<const char*, const char*> stored[] = {
        {"set HighScore -.5 --type float", "-0.5\n"},
        {"set HighScore --type float -1e3", "-1000\n"},
        {"set Coins -7 --type int", "-7\n"},
    };
    for (const auto& [arguments, value] : stored) {
        Outcome set = prefs(arguments);
        ASSERT_EQ(set.status, 0) << arguments << "\n" << set.err;
        const std::string key = std::string(arguments).find("Coins") != std::string::npos ? "Coins" : "HighScore";
        // Read back before the next round, since the first two rows write the same key.
        EXPECT_EQ(prefs("get " + key).out, value) << arguments;
    }
}

// Files may not grow past 512 bytes, as on a full disk; the program ignores SIGXFSZ, so the
// writes fail instead of the signal ending it.
TEST_F(PrefsToolTest, AChangeTheDiskRefusesExitsWithOneNamingTheFileAndTheCause) {
    // Both entries are written without a limit, so the refused changes below meet an existing
    // database with old values to keep.
    ASSERT_EQ(prefs("set Coins 1000 --type int").status, 0);
    ASSERT_EQ(prefs("set Potatos 2 --type int").status, 0);
    for (const char* change : {"set Coins 2000 --type int", "delete Potatos"}) {
        SCOPED_TRACE(change);
        // The limit ends with this call's shell, so the reads after the loop run without it. It
        // covers stderr.txt as well, so the error line has to fit within it.
        Outcome o = prefs(change, "test-device", "ulimit -f 1;");
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_NE(o.err.find((folder.path() / engine::SqlitePreferences::kFileName).string()), std::string::npos)
            << o.err;
        EXPECT_NE(o.err.find("File too large"), std::string::npos) << o.err;
    }
    EXPECT_EQ(prefs("get Coins").out, "1000\n");
    EXPECT_EQ(prefs("get Potatos").out, "2\n");
}

TEST_F(PrefsToolTest, RefusesAFolderInUseByARunningGame) {
    engine::Log log;
    log.setStderr(false);
    // Plays the part of the running game and must stay alive until the child has finished, since
    // it is what keeps the folder in use.
    engine::SqlitePreferences running(folder.path(), log);
    Outcome o = prefs("list");
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("another Lane Runner is already running on the data folder"), std::string::npos) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
}

} // namespace
