// Killing the program (SIGKILL) while it writes the store loses no write it had acknowledged.
// The program runs a script of store writes, each followed by a dump: a dump line on stdout means
// the write before it returned. The test kills it at a random point, many times over one data
// folder, and then reads every acknowledged write back.
#include "engine/core/Log.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStore.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kDevice = "crash-test-device";

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;
};

// Starts the program on the script with its stdout on a pipe (stderr goes away).
Child startProgram(const std::filesystem::path& dataDir, const std::filesystem::path& script) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    const std::string data = dataDir.string(), scriptPath = script.string();
    const char* argv[] = {LANERUNNER_PROGRAM, "--data-dir",       data.c_str(), "--device-id", kDevice,
                          "--script",         scriptPath.c_str(), nullptr};
    Child child;
    if (posix_spawn(&child.pid, LANERUNNER_PROGRAM, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        child.pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    child.out = fdopen(pipeEnds[0], "r");
    return child;
}

// Reads acknowledgements (dump lines) until `wanted` have come or the program ends; returns the count.
int readAcknowledgements(FILE* out, int wanted) {
    int acknowledged = 0;
    char line[65536];
    while (acknowledged < wanted && fgets(line, sizeof line, out)) {
        if (line[0] == '{') ++acknowledged;
    }
    return acknowledged;
}

TEST(CrashSafety, EveryAcknowledgedWriteSurvivesAKillDuringWrites) {
    const auto folder = std::filesystem::temp_directory_path() / ("lanerunner-crash-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "data");
    constexpr int kWritesPerRun = 400;
    constexpr int kRuns = 60;
    std::mt19937 random(20261223);
    int total = 0; // writes acknowledged so far, over every run
    for (int run = 0; run < kRuns; ++run) {
        // Each run writes keys of its own (checked one by one) and moves one counter on (checked
        // to be at least the last acknowledged value: the write in flight may or may not land).
        const auto script = folder / "writes.txt";
        {
            std::ofstream text(script);
            for (int i = 1; i <= kWritesPerRun; ++i) {
                const int n = total + i;
                text << "prefs set Key" << n << " int " << n << "\nprefs set Counter int " << n << "\ndump\n";
            }
        }
        Child child = startProgram(folder / "data", script);
        ASSERT_GT(child.pid, 0);
        ASSERT_TRUE(child.out);
        const int killAfter = std::uniform_int_distribution<int>(1, kWritesPerRun - 50)(random);
        const int acknowledged = readAcknowledgements(child.out, killAfter);
        ASSERT_EQ(acknowledged, killAfter) << "the program stopped by itself in run " << run;
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        fclose(child.out);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << " ended before the kill";
        total += acknowledged;

        engine::Log log;
        log.setStderr(false);
        game::ProtectedStore store({folder / "data", std::string(kDevice)},
                                   testing_support::gameSettings().protectedStore, log);
        ASSERT_GE(game::ProtectedPrefs::GetInt("Counter"), total) << "run " << run;
        for (int n = 1; n <= total; ++n) {
            ASSERT_EQ(game::ProtectedPrefs::GetInt("Key" + std::to_string(n), -1), n) << "run " << run;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder / "data")) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
