// A broken content file of each kind stops the start with its one line and status 1: headless, and
// in a window before the window opens (the video driver given cannot exist, so a start that got
// as far as the window would say so instead).
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Changes the first match only. Text that is not found fails the test, so a content edit that
// removes it is noticed instead of leaving the copy unbroken. The assertion returns from this
// helper alone; the case that called it still runs.
void replaceText(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
}

// Keeps the first `bytes` bytes, which leaves a file that begins well and ends in the middle.
void truncateTo(const fs::path& file, std::uintmax_t bytes) { fs::resize_file(file, bytes); }

// Each case breaks one thing in a fresh copy of the real content, then starts the program on it
// both ways. The expected text must therefore follow the content files: a line number or a name
// changed there has to be changed here.
TEST(ContentFaults, ABrokenFileOfEachKindStopsTheStartWithItsLine) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path copy = fs::temp_directory_path() / ("lanerunner-content-faults-" + std::to_string(getpid()));
    struct Case {
        const char* kind;
        std::function<void(const fs::path&)> breakIt;
        std::string line; // after "lanerunner: " and the copy's folder
    } cases[] = {
        {"segment", [](const fs::path& c) { replaceText(c / "segments/bar-left.seg", "difficulty 1", "difficulty 7"); },
         "segments/bar-left.seg:4: difficulty is 1, 2 or 3"},
        {"segment folder", [](const fs::path& c) { fs::remove(c / "segments/floor.seg"); },
         "segments: no floor segment"},
        {"rig", [](const fs::path& c) { truncateTo(c / "rigs/mammoth.json", 200); },
         "rigs/mammoth.json:10: syntax error while parsing object key - unexpected end of input"},
        {"missing rig", [](const fs::path& c) { fs::remove(c / "rigs/zombie.json"); }, "rigs/zombie.json: missing"},
        {"clip", [](const fs::path& c) { replaceText(c / "rigs/coin.json", "\"Spin\"", "\"Spun\""); },
         "rigs/coin.json: no clip named Spin"},
        {"sound", [](const fs::path& c) { truncateTo(c / "sounds/Hit.wav", 30); },
         "sounds/Hit.wav: not a sound WAV file: "},
        {"missing sound", [](const fs::path& c) { fs::remove(c / "sounds/Jump.wav"); }, "sounds/Jump.wav: missing"},
        {"settings", [](const fs::path& c) { replaceText(c / "settings.json", "\"ads\"", "\"adverts\""); },
         "settings.json: ads: missing"},
        {"flow record",
         [](const fs::path& c) {
             // The preceding name is part of the search text, so the match is the entry that
             // follows it in the list.
             replaceText(c / "flows/startup.json", "\"AdsByAge\", \"Terms", "\"AdsByAge\", \"Tems");
         },
         "flows/startup.json: record 'StartupFlow': 'dialogsAndSubFlows' names no dialog or flow "
         "\"TemsAndConditionsFlow\""},
        {"missing flow", [](const fs::path& c) { fs::remove(c / "flows/startup.json"); },
         "flows: no flow record named StartupFlow"},
        // A building segment added without writing its model (cmake --build build --target models).
        {"missing building model",
         [](const fs::path& c) { fs::copy_file(c / "segments/corner-shops.seg", c / "segments/new-row.seg"); },
         "models/buildings/new-row.glb: no such model file"},
    };
    for (const Case& c : cases) {
        // Clears what the last case left; otherwise its damage, such as an added segment file,
        // would show up in this one.
        fs::remove_all(copy);
        fs::copy(LANERUNNER_CONTENT_DIR, copy, fs::copy_options::recursive);
        c.breakIt(copy);
        // Joined as a path only to put the copy's folder and a slash in front of the message. The
        // message must not begin with a slash, or it would replace the folder.
        const std::string expected = "lanerunner: " + (copy / c.line).string();
        for (const std::string how : {"--headless --frames 120", "--frames 3"}) {
            const auto o =
                testing_support::runProgram(how + (" --content " + copy.string()), "SDL_VIDEODRIVER=none-such");
            EXPECT_EQ(o.status, 1) << c.kind << ", " << how << "\n" << o.output;
            // A match at position 0 makes this a prefix test, so a case may leave off the end of
            // its message, as the "sound" one does.
            EXPECT_EQ(o.output.rfind(expected, 0), 0u) << c.kind << ", " << how << "\n" << o.output;
            // The first newline must also be the last character. For empty output both sides are
            // npos, so it is the prefix check that catches that.
            EXPECT_EQ(o.output.find('\n'), o.output.size() - 1) << c.kind << ", " << how << ": one line\n" << o.output;
        }
    }
    fs::remove_all(copy);
}

} // namespace
