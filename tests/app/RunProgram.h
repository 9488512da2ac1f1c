#pragma once
// Runs the lanerunner program (or another command) as a child process, with stdout and stderr together.
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct ProgramOutcome {
    int status = -1; // the exit status, or -1 when it did not exit normally
    std::string output;
};

// Runs a shell command; its output is what it writes on stdout (a command that wants stderr too
// says 2>&1).
inline ProgramOutcome runCommand(const std::string& command) {
    ProgramOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) outcome.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Runs the program with `arguments` as they are: no data folder is added (the caller's environment
// decides which one it uses, XDG_DATA_HOME=...). `environment` goes before the command
// ("SDL_VIDEODRIVER=offscreen").
inline ProgramOutcome runProgramAsGiven(const std::string& arguments, const std::string& environment) {
    return runCommand(environment + " " + std::string(LANERUNNER_PROGRAM) + " " + arguments + " 2>&1");
}

// Each run gets a data folder of its own, removed afterwards: ctest runs tests side by side, and
// the single-instance lock would refuse a shared folder.
inline ProgramOutcome runProgram(const std::string& arguments, const std::string& environment = "") {
    static int runs = 0;
    const auto dataDir = std::filesystem::temp_directory_path() /
                         ("lanerunner-program-test-" + std::to_string(getpid()) + "-" + std::to_string(++runs));
    ProgramOutcome outcome = runProgramAsGiven("--data-dir " + dataDir.string() + " " + arguments, environment);
    std::filesystem::remove_all(dataDir);
    return outcome;
}

// The last line of the output that is a JSON object (log lines go to the same stream); null when
// there is none.
inline nlohmann::json lastJsonLine(const std::string& output) {
    std::istringstream lines(output);
    nlohmann::json last;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') last = nlohmann::json::parse(line);
    }
    return last;
}

} // namespace testing_support
