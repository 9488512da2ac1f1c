#pragma once

namespace lanerunner {

// Parses the command line and runs what it asks for; returns the process exit code
// (0 success, 1 a failure while running, 2 a bad command line).
int runProgram(int argc, char** argv);

} // namespace lanerunner
