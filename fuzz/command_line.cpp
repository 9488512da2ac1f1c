// The program's command line: one argument a line, after the program's name.
#include "app/CommandLine.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::ostringstream discarded; // the usage and error lines, which would slow the fuzzer down
    static const bool quiet = [] {
        std::cout.rdbuf(discarded.rdbuf());
        std::cerr.rdbuf(discarded.rdbuf());
        return true;
    }();
    (void)quiet;
    std::vector<std::string> words = {"lanerunner"};
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string word; std::getline(lines, word);) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    lanerunner::parseCommandLine(static_cast<int>(words.size()), argv.data());
    discarded.str({});
    return 0;
}
