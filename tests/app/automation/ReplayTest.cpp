// Same input, same run: seeded scripted runs, and recordings played back headless.
#include "app/automation/Recording.h"
#include "tests/app/RunProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::lastJsonLine;

using testing_support::runProgram;

// The process id keeps test programs running side by side out of each other's files. Within one
// process the same name gives the same path, so a test that reuses a name such as play.txt relies
// on the earlier one being done with it. Nothing is created here.
std::filesystem::path tempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("lanerunner-replay-" + std::to_string(getpid()) + "-" + name);
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the path goes to a child process. A file already there is overwritten.
std::filesystem::path writeFile(const std::string& name, const std::string& text) {
    const auto path = tempFile(name);
    std::ofstream(path) << text;
    return path;
}

// Lane changes, a jump and a roll, with time for the track to go by.
const char* kPlay = "scene main\nframes 20\nswipe left\nframes 40\nswipe up\nwait 1.5\nswipe right 200\n"
                    "key Down tap\nwait 3\nset Controller.speed 9\nswipe right\nwait 2\ndump\n";

// Each run is a process of its own, so nothing carries over in memory: seed and script alone have
// to bring about the same dump.
TEST(Replay, ASeededScriptedRunGivesTheSameDumpTwice) {
    const auto script = writeFile("play.txt", kPlay);
    const auto first = runProgram("--seed 11 --script " + script.string());
    const auto second = runProgram("--seed 11 --script " + script.string());
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    const auto a = lastJsonLine(first.output), b = lastJsonLine(second.output);
    // The script asks for 20 + 40 frames and for 1.5 + 3 + 2 = 6.5 seconds of waiting. A count
    // above 400 shows that the waits were really played, so that the comparison below covers a
    // long run.
    EXPECT_GT(a["frame"].get<int>(), 400);
    // The keys that differ are printed as well, since two whole dumps are hard to compare by eye.
    EXPECT_EQ(a, b) << "differing: " << ::testing::PrintToString(lanerunner::differingKeys(a, b));
    std::filesystem::remove(script);
}

// Records a run, replays it and compares the two dumps, then takes the last swipe out of the
// recording and expects the replay itself to notice. The second half is what gives a status of 0
// its meaning elsewhere in these tests.
TEST(Replay, ARecordedRunPlaysBackToTheSameEndStateAndAnAlteredOneIsCaught) {
    const auto script = writeFile("play.txt", kPlay);
    // A dump is not among the commands a recording keeps, so the replay needs a script of its own
    // to print its state. That script must hold no input, which would change the run.
    const auto dumpOnly = writeFile("dump.txt", "dump\n");
    const auto recordingFile = tempFile("run.rec");
    const auto recorded = runProgram("--seed 5 --record " + recordingFile.string() + " --script " + script.string());
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    // No seed is passed: it has to come out of the recording.
    const auto replayed = runProgram("--replay " + recordingFile.string() + " --script " + dumpOnly.string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    auto a = lastJsonLine(recorded.output), b = lastJsonLine(replayed.output);
    a.erase("sounds"); // those since the last dump, which the replay has not had
    b.erase("sounds");
    EXPECT_EQ(a, b) << "differing: " << ::testing::PrintToString(lanerunner::differingKeys(a, b));

    // Without the last lane change the replay ends elsewhere, and says so.
    std::ifstream in(recordingFile);
    // Reading gives either a recording or an error text. The text streamed into the assertion is
    // fetched only when the assertion fails, so std::get does not throw on a good recording.
    auto read = lanerunner::Recording::read(in);
    ASSERT_TRUE(std::holds_alternative<lanerunner::Recording>(read)) << std::get<std::string>(read);
    auto altered = std::get<lanerunner::Recording>(read);
    auto& events = altered.events;
    // Searches from the back for the press that began the last swipe. Entries holding a command
    // are passed over, because their input event is only a default value and its type says
    // nothing.
    auto lastPress = std::find_if(events.rbegin(), events.rend(), [](const auto& e) {
        return e.command.empty() && e.event.type == engine::InputEvent::Type::PointerDown;
    });
    ASSERT_NE(lastPress, events.rend());
    // The base of a reverse iterator lies one past the element it stands for, hence the std::prev.
    // With five events and the last press at index 3, base() is at index 4, and indices 3 and 4
    // are erased. The moves and the release go with the press, so no half swipe is left. The frame
    // steps and the recorded end state stay as they were, so the replay still runs its full length
    // and is held against the original ending.
    events.erase(std::prev(lastPress.base()), events.end());
    const auto alteredFile = tempFile("altered.rec");
    {
        // The inner block closes the stream, so the file is complete before the replay opens it.
        std::ofstream out(alteredFile);
        altered.write(out);
    }
    // No script and no dump this time: the replay compares its own ending with the one stored in
    // the file.
    const auto diverged = runProgram("--replay " + alteredFile.string());
    EXPECT_EQ(diverged.status, 1) << diverged.output;
    EXPECT_NE(diverged.output.find("lanerunner: the replay ends in another state than the recorded run:"),
              std::string::npos)
        << diverged.output;
    for (const auto& path : {script, dumpOnly, recordingFile, alteredFile}) std::filesystem::remove(path);
}

// The day is part of the recording: a visit to the menu on a set day pays that day's gift again when
// replayed on any other.
TEST(Replay, TheRecordedDayIsTheReplayedDay) {
    // The first menu visit takes its day from the command line and the second from the script's
    // date command, so both ways of setting a day must reach the recording.
    const auto script = writeFile("days.txt", "scene menu\nframes 2\ndate 2026-12-23\nscene menu\nframes 2\ndump\n");
    const auto recordingFile = tempFile("days.rec");
    const auto recorded =
        runProgram("--date 2026-12-22 --record " + recordingFile.string() + " --script " + script.string());
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    EXPECT_EQ(lastJsonLine(recorded.output)["labels"]["gold"], "1,200");
    // With no date given, status 0 means that both days came from the file, as the end state is
    // compared.
    const auto replayed = runProgram("--replay " + recordingFile.string());
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    // A date beside a replay would contradict the recorded one, so the program refuses the pair
    // with status 2 rather than choosing between them.
    EXPECT_EQ(runProgram("--date 2026-12-22 --replay " + recordingFile.string()).status, 2);
    for (const auto& path : {script, recordingFile}) std::filesystem::remove(path);
}

// A run in a window (SDL's offscreen video driver: a real window, event pump, renderer and clock,
// without a display) played by the bot from the menu on, then replayed headless.
TEST(Replay, AWindowedRunWithTheBotReplaysHeadlessToTheSameEndState) {
    // The recording is read here as well as replayed, to make sure that the run was worth
    // replaying: the bot reached the main scene, covered some distance and had uneven frame steps.
    const auto recordingFile = tempFile("window.rec");
    const auto recorded = runProgram("--bot --frames 400 --window 135x240 --record " + recordingFile.string(),
                                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    std::ifstream in(recordingFile);
    auto read = lanerunner::Recording::read(in);
    ASSERT_TRUE(std::holds_alternative<lanerunner::Recording>(read)) << std::get<std::string>(read);
    const auto& recording = std::get<lanerunner::Recording>(read);
    EXPECT_EQ(recording.endState["scene"], "main") << "the bot pressed Play";
    EXPECT_GT(recording.endState["fields"]["Controller"]["Distance"].get<double>(), 1.0);
    EXPECT_EQ(recording.screenWidth, 135);
    // Finds the first two neighbouring steps that differ; reaching the end means that all are
    // equal. Steps of 0.016, 0.016 and 0.017 stop at the second one. With equal steps only, the
    // replay would not show that each recorded step is used.
    const bool stepsVary = std::adjacent_find(recording.frameSeconds.begin(), recording.frameSeconds.end(),
                                              std::not_equal_to<>()) != recording.frameSeconds.end();
    EXPECT_TRUE(stepsVary) << "a window runs on the real clock";

    // Neither the bot nor a window size is asked for again; what the run needs has to come from
    // the recording.
    const auto replayed = runProgram("--replay " + recordingFile.string());
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    std::filesystem::remove(recordingFile);
}

// A replay that cannot be checked, or whose command fails, fails: exit 1 and a line naming the file
// and the line. (A cut recording and a failing command used to pass with status 0.)
TEST(Replay, ACutRecordingOrAFailingCommandFailsTheReplayNamingTheFileAndLine) {
    const auto script = writeFile("short.txt", "scene main\nset Controller.speed 5\nframes 30\n");
    const auto recordingFile = tempFile("short.rec");
    const auto recorded = runProgram("--seed 3 --record " + recordingFile.string() + " --script " + script.string());
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    std::ifstream in(recordingFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Calling rfind with position 0 tests only the start of the line. The end state must be the
    // last line, because the cut variant below drops exactly one line.
    ASSERT_EQ(lines.back().rfind("end ", 0), 0u);
    // The untouched recording has to pass first, so that each failure below is due to the change
    // made to it.
    ASSERT_EQ(runProgram("--replay " + recordingFile.string()).status, 0);

    // Changes a copy and writes it to a file of its own, leaving the original lines as they were
    // for the next variant and for lineOf.
    auto variant = [&](const std::string& name, auto change) {
        std::vector<std::string> copy = lines;
        change(copy);
        std::string text;
        for (const auto& line : copy) text += line + "\n";
        return writeFile(name, text);
    };
    const auto cut = variant("cut.rec", [](auto& l) { l.pop_back(); });
    // The new line still has the form of a set command, so it is the field's name that fails and
    // not the grammar. It replaces a line in place, which keeps all line numbers.
    const auto unknownField = variant("field.rec", [](auto& l) {
        auto set = std::find_if(l.begin(), l.end(),
                                [](const auto& x) { return x.find(" set Controller.") != std::string::npos; });
        *set = "command 0 set Controller.nothing 5";
    });
    const auto badScene = variant("scene.rec", [](auto& l) {
        auto scene = std::find_if(l.begin(), l.end(), [](const auto& x) { return x.rfind("command 0 scene", 0) == 0; });
        *scene = "command 0 scene nowhere";
    });
    auto lineOf = [&](const std::string& start) {
        auto at = std::find_if(lines.begin(), lines.end(), [&](const auto& x) { return x.rfind(start, 0) == 0; });
        return std::to_string(at - lines.begin() + 1);
    };
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {cut, cut.string() + ": line " + std::to_string(lines.size() - 1) +
                  ": the recording stops before its end state (cut short?)"},
        {unknownField, unknownField.string() + ": line " + lineOf("command 0 set") +
                           ": no class-wide field "
                           "Controller.nothing"},
        {badScene, badScene.string() + ": line " + lineOf("command 0 scene") + ": "},
    };
    for (const auto& [file, says] : cases) {
        const auto replayed = runProgram("--replay " + file.string());
        EXPECT_EQ(replayed.status, 1) << file;
        EXPECT_NE(replayed.output.find("lanerunner: " + says), std::string::npos) << replayed.output;
    }
    for (const auto& path : {script, recordingFile, cut, unknownField, badScene}) std::filesystem::remove(path);
}

// A shared recording's `prefs set` lines once rewrote the player's own saves: without --data-dir a
// replay plays in a fresh folder of its own, removed afterwards.
TEST(Replay, AReplayWithoutADataFolderLeavesThePlayersSavesAlone) {
    // The home folder is only named here, while the temporary one has to exist before the replay
    // can make its folder inside it.
    const auto home = tempFile("home");
    const auto temporary = tempFile("tmp");
    std::filesystem::create_directories(temporary);
    const auto saves = home / "lane-runner";
    const std::string environment = "XDG_DATA_HOME=" + home.string() + " TMPDIR=" + temporary.string();
    // Reads and writes the player's saves through the program itself, naming their folder
    // outright, so these calls do not depend on the environment that the replay gets.
    auto prefs = [&](const std::string& arguments) {
        return testing_support::runProgramAsGiven("prefs " + arguments + " --data-dir " + saves.string(), "");
    };
    ASSERT_EQ(prefs("set Coins 5 --type int").status, 0);

    // The values differ clearly from the player's: if the replay wrote to the saves, Coins would
    // go from 5 to 999999 and Potatos would come into being.
    const auto script = writeFile("gift.txt", "prefs set Coins int 999999\nprefs set Potatos int 50\n"
                                              "scene main\nframes 20\n");
    const auto recordingFile = tempFile("gift.rec");
    ASSERT_EQ(runProgram("--seed 2 --record " + recordingFile.string() + " --script " + script.string()).status, 0);
    // The arguments go out as given, without a data folder, which is the case under test.
    const auto replayed = testing_support::runProgramAsGiven("--replay " + recordingFile.string(), environment);
    EXPECT_EQ(replayed.status, 0) << replayed.output;

    EXPECT_EQ(prefs("get Coins").output, "5\n") << "the player's gold";
    EXPECT_EQ(prefs("get Potatos").status, 1) << "no lives were given";
    // The replay has this temporary folder to itself, so anything left in it must be the replay's.
    // In the shared one that could not be told.
    EXPECT_TRUE(std::filesystem::is_empty(temporary)) << "the replay's folder is gone";
    for (const auto& path : {home, temporary, script, recordingFile}) std::filesystem::remove_all(path);
}

// Without --data-dir the replay's folder is made in the temporary folder; one that cannot hold it
// is said so in the game's words, not the library's.
TEST(Replay, ATemporaryFolderThatIsNoneIsNamedWithWhatToDo) {
    // The text is no recording, yet the message expected below is about the folder: the data
    // folder is made before the recording is read.
    const auto recordingFile = writeFile("any.rec", "not looked at\n");
    const auto notAFolder = writeFile("plain-file", "");
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/lanerunner-tmp", "does not exist"},
        {notAFolder.string(), "is not a folder"},
    };
    for (const auto& [temporary, problem] : cases) {
        const auto replayed =
            testing_support::runProgramAsGiven("--replay " + recordingFile.string(), "TMPDIR=" + temporary);
        EXPECT_EQ(replayed.status, 1) << temporary;
        // The whole output is compared, so an extra line or a library's own error text fails the
        // test too.
        EXPECT_EQ(replayed.output, "lanerunner: cannot make a data folder for the replay: the temporary folder " +
                                       temporary + " (named by TMPDIR) " + problem +
                                       "; set TMPDIR to a folder, or name the data folder with --data-dir\n");
    }
    for (const auto& path : {recordingFile, notAFolder}) std::filesystem::remove(path);
}

// Writes a recording holding awkward values and reads it back, then feeds the reader bad texts and
// checks each message in full.
TEST(Replay, RecordingsComeBackExactlyAndBadOnesAreRefused) {
    lanerunner::Recording recording;
    recording.seed = 99;
    recording.screenWidth = 300;
    recording.screenHeight = 500;
    // Neither 1/60 nor 1/3 is exact in binary or in a short decimal, so a writer that rounds would
    // be caught. Steps must survive exactly, since a small difference in time can grow over a
    // replay.
    recording.frameSeconds = {1.0 / 60, 0.0173, 1.0 / 3};
    // A key name may contain a space, so it must not be split into two fields.
    recording.events.push_back({0, {.type = engine::InputEvent::Type::KeyDown, .key = "Left Shift"}, ""});
    // The double space has to survive: a command is the rest of its line, not a list of words
    // joined again.
    recording.events.push_back({1, {}, "prefs set Name string two  words"});
    recording.events.push_back(
        {2, {.type = engine::InputEvent::Type::TouchMove, .x = 0.1f, .y = 7.3f, .finger = 4}, ""});
    // Without an end state the reader would refuse the recording as cut short.
    recording.endState = {{"scene", "main"}};
    std::stringstream text;
    recording.write(text);
    auto read = lanerunner::Recording::read(text);
    ASSERT_TRUE(std::holds_alternative<lanerunner::Recording>(read)) << std::get<std::string>(read);
    const auto& back = std::get<lanerunner::Recording>(read);
    EXPECT_EQ(back.seed, 99u);
    EXPECT_EQ(back.screenWidth, 300);
    EXPECT_EQ(back.frameSeconds, recording.frameSeconds) << "steps come back to the last bit";
    ASSERT_EQ(back.events.size(), 3u);
    EXPECT_EQ(back.events[0].event.key, "Left Shift");
    EXPECT_EQ(back.events[1].command, "prefs set Name string two  words");
    EXPECT_EQ(back.events[2].event.x, 0.1f);
    EXPECT_EQ(back.events[2].event.finger, 4);
    EXPECT_EQ(back.endState, recording.endState);

    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "not a Lane Runner recording"},
        {"lanerunner-recording 1\nframe 0.1\n", "the recording has no seed"},
        {"lanerunner-recording 1\nseed 1\nframe -1\n", "line 3: expected: frame SECONDS"},
        {"lanerunner-recording 1\nseed 1\nframe nan\n", "line 3: expected: frame SECONDS"},
        {"lanerunner-recording 1\nseed 1\nevent 0 Jump 0 0 0 0 0\n", "line 3: malformed event"},
        {"lanerunner-recording 1\nseed 1\nscreen 0 10\n", "line 3: expected: screen WIDTH HEIGHT"},
        {"lanerunner-recording 1\nseed 1\nend {\n", "line 3: malformed end"},
        {"lanerunner-recording 1\nseed 1\nwarp 3\n", "line 3: unknown record warp"},
        {"lanerunner-recording 1\nseed -1\n", "line 2: expected: seed NUMBER"},
        {"lanerunner-recording 1\nseed 0x10\n", "line 2: expected: seed NUMBER"},
        {"lanerunner-recording 1\nseed 1\ncommand -1 scene main\n", "line 3: expected: command FRAMES LINE"},
        // Cut short at a line end: nothing could check the replay.
        {"lanerunner-recording 1\nseed 1\nframe 0x1p-6\n", "line 3: the recording stops before its end state (cut "
                                                           "short?)"},
        {"lanerunner-recording 1\nseed 1\n", "line 2: the recording stops before its end state (cut short?)"},
        {"lanerunner-recording 1\nseed 1\nend {}\nframe 0x1p-6\n", "line 4: a record after the end"},
        // Commands are script lines, and only those a recording keeps.
        {"lanerunner-recording 1\nseed 1\ncommand 0 warp 3\nend {}\n", "line 3: unknown command warp"},
        {"lanerunner-recording 1\nseed 1\ncommand 0 set Controller\nend {}\n",
         "line 3: expected: set Class.field VALUE"},
        {"lanerunner-recording 1\nseed 1\ncommand 0 frames 600\nend {}\n",
         "line 3: a recording holds only scene, set, prefs set, bot, date and lang commands, not: frames 600"},
        {"lanerunner-recording 1\nseed 1\ncommand 0 # a comment\nend {}\n", "line 3: expected: command FRAMES LINE"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        auto result = lanerunner::Recording::read(in);
        // Has to stop the test here, because std::get below would throw if the text had been
        // accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.text;
        EXPECT_EQ(std::get<std::string>(result), c.error) << c.text;
    }
}

} // namespace
