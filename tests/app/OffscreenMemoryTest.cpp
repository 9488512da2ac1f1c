// A windowed run on SDL's offscreen driver keeps its memory flat however many frames it draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct PeakMemory {
    int status = -1;
    long peakKilobytes = 0;
};

// Runs the program as a child and reads its largest resident set from the kernel's account of it.
PeakMemory runAndMeasure(const std::string& frames) {
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("lanerunner-offscreen-memory-" + std::to_string(getpid()) + "-" + frames);
    std::vector<std::string> arguments = {LANERUNNER_PROGRAM, "--data-dir", dataDir.string(), "--window", "90x160",
                                          "--frames",         frames};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The test environment already picks the offscreen driver. Under the address sanitizer, freed
    // memory waits in a quarantine of up to 256 MB, which would read as growth: keep it small.
    std::vector<std::string> environment;
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    for (char** e = environ; *e; ++e) {
        if (std::string_view(*e).starts_with("ASAN_OPTIONS=")) continue;
        environment.emplace_back(*e);
    }
    environment.push_back(std::string("ASAN_OPTIONS=") + (sanitizerOptions ? sanitizerOptions : "") +
                          ":quarantine_size_mb=1");
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    PeakMemory result;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
            result.status = WEXITSTATUS(status);
            result.peakKilobytes = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove_all(dataDir);
    return result;
}

TEST(OffscreenMemory, TenTimesTheFramesNeedNoMoreMemory) {
    const PeakMemory few = runAndMeasure("300");
    const PeakMemory many = runAndMeasure("3000");
    ASSERT_EQ(few.status, 0);
    ASSERT_EQ(many.status, 0);
    EXPECT_LE(many.peakKilobytes, few.peakKilobytes * 11 / 10)
        << "300 frames: " << few.peakKilobytes << " KB, 3000 frames: " << many.peakKilobytes << " KB";
}

} // namespace
