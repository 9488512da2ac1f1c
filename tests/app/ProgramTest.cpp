// The program's command line, run as a child process.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status;
    std::string output;
};

// Each run gets a data folder of its own: the single-instance lock would refuse a shared one to
// test programs running side by side.
Outcome run(const std::string& arguments) {
    static int runs = 0;
    auto dataDir = std::filesystem::temp_directory_path() /
                   ("lanerunner-program-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
    std::string command = std::string(LANERUNNER_PROGRAM) + " --data-dir " + dataDir.string() + " " + arguments + " 2>&1";
    Outcome outcome{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dataDir);
    return outcome;
}

TEST(Program, HeadlessRunOfSomeFramesSucceeds) {
    Outcome o = run("--headless --frames 30 --seed 3 --fixed-dt 0.02");
    EXPECT_EQ(o.status, 0) << o.output;
}

TEST(Program, BadFlagsExitWithTwoAndOneErrorLine) {
    const char* cases[] = {"--headless --bogus", "--headless --frames zero", "--headless --frames -3",
                           "--headless --fixed-dt 5"};
    for (const char* arguments : cases) {
        Outcome o = run(arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        EXPECT_EQ(o.output.rfind("lanerunner: ", 0), 0u) << arguments << "\n" << o.output;
        EXPECT_NE(o.output.find("Usage:"), std::string::npos) << arguments;
    }
}

TEST(Program, HelpExitsZero) {
    Outcome o = run("--help");
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.output.find("--headless"), std::string::npos);
}

} // namespace
