/*
 * Hands the command line to runProgram and returns its result.
 */
#include "app/Program.h"

int main(int argc, char** argv) { return lanerunner::runProgram(argc, argv); }
