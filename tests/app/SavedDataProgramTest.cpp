// The program's saved data at its edges: a file size limit, a run whose kept changes are lost,
// and a run ended by a signal. The program runs as a child on a data folder of its own.
#include "engine/storage/SqlitePreferences.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

class SavedDataProgramTest : public ::testing::Test {
protected:
    // Starts the program on `script` with its stdout on a pipe and its stderr in a file; with a
    // `fileLimit`, no file it writes may grow past that many bytes (as `ulimit -f` does).
    Child start(const std::string& script, rlim_t fileLimit = RLIM_INFINITY) {
        { std::ofstream(scriptFile()) << script; }
        int ends[2];
        if (::pipe(ends) != 0) return {};
        Child child;
        child.pid = ::fork();
        if (child.pid == 0) {
            ::dup2(ends[1], STDOUT_FILENO);
            FILE* err = std::fopen(errFile().c_str(), "w");
            if (!err) ::_exit(90);
            ::dup2(::fileno(err), STDERR_FILENO);
            ::close(ends[0]);
            const rlimit limit{fileLimit, fileLimit};
            if (fileLimit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
            const std::string data = dataDir().string(), path = scriptFile().string();
            ::execl(LANERUNNER_PROGRAM, LANERUNNER_PROGRAM, "--data-dir", data.c_str(), "--device-id", "test-device",
                    "--script", path.c_str(), static_cast<char*>(nullptr));
            ::_exit(91);
        }
        ::close(ends[1]);
        child.out = ::fdopen(ends[0], "r");
        return child;
    }

    // Reads stdout until a dump line (the script's writes before it have returned).
    static bool awaitDump(Child& child) {
        char line[65536];
        while (std::fgets(line, sizeof line, child.out)) {
            if (line[0] == '{') return true;
        }
        return false;
    }

    // The raw wait status.
    static int finish(Child& child) {
        char rest[4096];
        while (std::fread(rest, 1, sizeof rest, child.out) > 0) {
        }
        std::fclose(child.out);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        return status;
    }

    std::vector<std::string> errLines() const {
        std::ifstream in(errFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static bool contains(const std::vector<std::string>& lines, const std::string& text) {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    fs::path dataDir() const { return folder.path() / "data"; }
    fs::path scriptFile() const { return folder.path() / "script.txt"; }
    fs::path errFile() const { return folder.path() / "stderr.txt"; }
    fs::path journalFile() const { return dataDir() / (std::string(engine::SqlitePreferences::kFileName) + "-wal"); }

    testing_support::TempFolder folder;
};

// Past the limit every write fails with "File too large"; the program keeps the changes, says
// so, and at the end says how many are lost and exits with 1.
TEST_F(SavedDataProgramTest, AFileSizeLimitFailsTheWritesAndTheLostChangesFailTheRun) {
    std::string script = "frames 2\n";
    for (int i = 0; i < 30; ++i)
        script += "prefs set Key" + std::to_string(i) + " string " + std::string(3000, 'x') + "\n";
    Child child = start(script, 40 * 1024);
    ASSERT_GT(child.pid, 0);
    const int status = finish(child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const auto lines = errLines();
    EXPECT_TRUE(contains(lines, "disk I/O error (File too large); the change is kept"))
        << ::testing::PrintToString(lines);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("changes could not be written and are lost"), std::string::npos) << lines.back();
}

// The run ends as a window close does: the store closes, which checkpoints the journal into the
// database (and removes it), and the status says which signal ended it.
TEST_F(SavedDataProgramTest, ASignalEndsAHeadlessRunThroughItsUsualEnd) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove_all(dataDir());
        Child child = start("prefs set Coins int 5\ndump\nframes 100000000\n");
        ASSERT_GT(child.pid, 0);
        ASSERT_TRUE(awaitDump(child));
        ASSERT_TRUE(fs::exists(journalFile()));
        ::kill(child.pid, signal);
        const int status = finish(child);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_FALSE(fs::exists(journalFile()));
        EXPECT_TRUE(
            contains(errLines(), std::string("lanerunner: stopped by ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT")));
    }
}

// A full disk, made as a small tmpfs in a mount namespace of its own (needs root; skipped
// elsewhere): SQLite keeps no system error for it, the cause is still said.
TEST_F(SavedDataProgramTest, AFullDiskIsSaidAsTheCause) {
    const auto disk = folder.path() / "disk";
    fs::create_directory(disk);
    const std::string program = std::string(LANERUNNER_PROGRAM) + " prefs set ";
    const std::string options = " --data-dir " + (disk / "d").string() + " --device-id test-device";
    const std::string command =
        "unshare -m sh -c 'mount -t tmpfs -o size=256k tmpfs " + disk.string() + " || exit 99; " + program +
        "Coins 1 --type int" + options + " || exit 98; head -c 1000000 /dev/zero > " + (disk / "fill").string() +
        " 2>/dev/null; " + program + "Name " + std::string(20000, 'x') + " --type string" + options + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99 || output.rfind("unshare", 0) == 0) {
        GTEST_SKIP() << "no tmpfs can be mounted here: " << output;
    }
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("database or disk is full (No space left on device)"), std::string::npos) << output;
}

} // namespace
