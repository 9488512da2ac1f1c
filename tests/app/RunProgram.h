#pragma once
// Runs the lanerunner program as a child process, with stdout and stderr together.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct ProgramOutcome {
    int status = -1; // the exit status, or -1 when it did not exit normally
    std::string output;
};

// Each run gets a data folder of its own, removed afterwards: ctest runs tests side by side, and
// the single-instance lock would refuse a shared folder. `environment` goes before the command
// ("SDL_VIDEODRIVER=offscreen").
// Runs the program with `arguments` as they are: no data folder is added (the caller's environment
// decides which one it uses, XDG_DATA_HOME=...).
inline ProgramOutcome runProgramAsGiven(const std::string& arguments, const std::string& environment) {
    const std::string command = environment + " " + std::string(LANERUNNER_PROGRAM) + " " + arguments + " 2>&1";
    ProgramOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

inline ProgramOutcome runProgram(const std::string& arguments, const std::string& environment = "") {
    static int runs = 0;
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("lanerunner-program-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
    const std::string command = environment + " " + std::string(LANERUNNER_PROGRAM) + " --data-dir " +
                                dataDir.string() + " " + arguments + " 2>&1";
    ProgramOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dataDir);
    return outcome;
}

} // namespace testing_support
