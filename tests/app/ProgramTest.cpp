// The program's command line, run as a child process.
#include "RunProgram.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using Outcome = testing_support::ProgramOutcome;

// Starts the program with no environment of its own. Every call goes through runProgram, which
// gives the child a fresh data folder and deletes it afterwards, so two runs in one test share no
// saved coins, scores or lock. A test that needs a variable set calls testing_support::runProgram
// itself.
Outcome run(const std::string& arguments) { return testing_support::runProgram(arguments); }
using testing_support::lastJsonLine;

// The process id in the name keeps tests that ctest runs side by side from writing over each
// other's script; within one process the same name is simply rewritten. The stream is a temporary
// that closes at the end of its statement, so the whole text is on disk before a child opens it.
// The caller removes the file.
std::filesystem::path writeScript(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".txt");
    std::ofstream(path) << text;
    return path;
}

TEST(Program, HeadlessRunOfSomeFramesSucceeds) {
    Outcome o = run("--headless --frames 30 --seed 3 --fixed-dt 0.02");
    EXPECT_EQ(o.status, 0) << o.output;
}

// The content folder is found at run time; a named one that holds no content is refused, whatever
// other folder would do, and a copy elsewhere is used as named.
TEST(Program, TheContentFolderIsNamedByFlagOrVariableAndAMissingOneIsSaidClearly) {
    const auto copy = std::filesystem::temp_directory_path() / ("lanerunner-content-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id must go first: a recursive copy without
    // an overwrite option fails on a file that already exists.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(LANERUNNER_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    // The environment is put in front of the command, and `says` has to occur somewhere in the
    // joined stdout and stderr, so log lines around it do no harm.
    struct Case {
        std::string environment, arguments;
        int status;
        std::string says;
    } cases[] = {
        {"", "--headless --frames 3 --content " + copy.string(), 0, ""},
        {"LANERUNNER_CONTENT=" + copy.string(), "--headless --frames 3", 0, ""},
        {"", "--headless --frames 3 --content /nonexistent/content", 1,
         "lanerunner: no content folder at /nonexistent/content (it has no settings.json)"},
        {"LANERUNNER_CONTENT=/nonexistent/content", "--headless --frames 3", 1,
         "lanerunner: no content folder at /nonexistent/content"},
        {"", "--headless --frames 3 --content " + (copy / "sounds").string(), 1,
         "lanerunner: no content folder at " + (copy / "sounds").string() + " (its " +
             (copy / "sounds" / "settings.json").string() + " is a folder, not a file)"},
    };
    // This has to exist before the loop, because the last case expects the message for a
    // settings.json that is itself a folder. It is made in the copy, so the content the other
    // tests read stays as it was.
    std::filesystem::create_directory(copy / "sounds" / "settings.json");
    for (const Case& c : cases) {
        Outcome o = testing_support::runProgram(c.arguments, c.environment);
        EXPECT_EQ(o.status, c.status) << c.environment << " " << c.arguments << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
    }
    // A settings fault names the file and the key.
    std::ofstream(copy / "settings.json") << R"({"protectedStore": {"secretKey": "s"}, "ads": {}})";
    // The settings file just written is sound JSON, so the folder counts as content and the fault
    // comes from reading it. Both the missing protectedStore.key and the empty ads section are
    // faults; the store is read first, so its key is the one named.
    Outcome bad = run("--headless --frames 3 --content " + copy.string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("lanerunner: " + (copy / "settings.json").string() + ": protectedStore.key: missing"),
              std::string::npos)
        << bad.output;
    std::filesystem::remove_all(copy);
}

TEST(Program, BadFlagsExitWithTwoAndOneErrorLine) {
    // The script really exists and is valid, so the cases that use it are refused for the flags
    // beside it and not for an unreadable file. The replay cases borrow the same path, though it
    // is no recording: the clash of flags is reported before the contents matter.
    const auto script = writeScript("lanerunner-flags", "frames 1\n");
    const std::string withScript = "--script " + script.string();
    // Each entry has one thing wrong with it, either a value or a pair of flags that can't go
    // together. 2026-02-30 has the right form for a date but names a day February lacks, while
    // "tomorrow" fails on form alone.
    const std::string cases[] = {"--headless --bogus",
                                 "--headless --frames zero",
                                 "--headless --frames -3",
                                 "--headless --fixed-dt 5",
                                 "--headless --fixed-dt 0.5",  // frames are cut to a third of a second
                                 "--fixed-dt 0.02 --frames 3", // a window runs on the real clock
                                 "--headless --fullscreen",
                                 "--headless --draw-all --frames 3", // nothing to draw into without a screenshot
                                 "--headless --date 2026-02-30",
                                 "--headless --date tomorrow",
                                 withScript + " --frames 10",
                                 "--replay " + script.string() + " --seed 4", // the recording holds the seed
                                 "--replay " + script.string() + " --record again.rec"};
    for (const std::string& arguments : cases) {
        Outcome o = run(arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the error is the first thing printed, ahead of the usage text and of log lines.
        EXPECT_EQ(o.output.rfind("lanerunner: ", 0), 0u) << arguments << "\n" << o.output;
        EXPECT_NE(o.output.find("Usage:"), std::string::npos) << arguments;
    }
    std::filesystem::remove(script);
}

// The refusal names the flag and its range in plain numbers; NaN, infinity and hexadecimal are no
// numbers here.
TEST(Program, OutOfRangeFlagsAreRefusedWithTheirRange) {
    // The second text is the whole first line of output, newline included, so a change of wording
    // or of a limit in the program has to be made here too. The whole-number limits are those of a
    // signed 32-bit and an unsigned 64-bit integer. In the window cases 4294968256 is 2^32 + 960
    // and would wrap to an ordinary height of 960, and 0x21C is 540 in hexadecimal: each would
    // pass as a normal size if it were read loosely.
    const std::pair<const char*, const char*> cases[] = {
        {"--frames 0", "lanerunner: --frames: must be a whole number from 1 to 2147483647, not 0\n"},
        {"--frames 99999999999",
         "lanerunner: --frames: must be a whole number from 1 to 2147483647, not 99999999999\n"},
        {"--seed -1", "lanerunner: --seed: must be a whole number from 0 to 18446744073709551615, not -1\n"},
        {"--fixed-dt nan", "lanerunner: --fixed-dt: must be a number of seconds from 0.0001 to 0.333333, not nan\n"},
        {"--fixed-dt inf", "lanerunner: --fixed-dt: must be a number of seconds from 0.0001 to 0.333333, not inf\n"},
        {"--fixed-dt 0", "lanerunner: --fixed-dt: must be a number of seconds from 0.0001 to 0.333333, not 0\n"},
        {"--fixed-dt 0x0.04", "lanerunner: --fixed-dt: must be a number of seconds from 0.0001 to 0.333333, not "
                              "0x0.04\n"},
        // A NaN soak ran no frame and passed; hexadecimal was read as a number of minutes.
        {"--soak nan", "lanerunner: --soak: must be a number of minutes from 0.01 to 1440, not nan\n"},
        {"--soak NaN", "lanerunner: --soak: must be a number of minutes from 0.01 to 1440, not NaN\n"},
        {"--soak -nan", "lanerunner: --soak: must be a number of minutes from 0.01 to 1440, not -nan\n"},
        {"--soak inf", "lanerunner: --soak: must be a number of minutes from 0.01 to 1440, not inf\n"},
        {"--soak 0x10", "lanerunner: --soak: must be a number of minutes from 0.01 to 1440, not 0x10\n"},
        {"--soak 1441", "lanerunner: --soak: must be a number of minutes from 0.01 to 1440, not 1441\n"},
        {"--frames 0x10", "lanerunner: --frames: must be a whole number from 1 to 2147483647, not 0x10\n"},
        {"--seed 0x10", "lanerunner: --seed: must be a whole number from 0 to 18446744073709551615, not 0x10\n"},
        // Sides past int's range wrapped (4294967836 became 540).
        {"--window 4294967836x960", "lanerunner: --window: expected WIDTHxHEIGHT in pixels, each from 16 to 16384, "
                                    "such as 540x960, not 4294967836x960\n"},
        {"--window 540x4294968256", "lanerunner: --window: expected WIDTHxHEIGHT in pixels, each from 16 to 16384, "
                                    "such as 540x960, not 540x4294968256\n"},
        {"--window 16385x960", "lanerunner: --window: expected WIDTHxHEIGHT in pixels, each from 16 to 16384, "
                               "such as 540x960, not 16385x960\n"},
        {"--window 0x21Cx960", "lanerunner: --window: expected WIDTHxHEIGHT in pixels, each from 16 to 16384, "
                               "such as 540x960, not 0x21Cx960\n"},
        {"--window +540x960", "lanerunner: --window: expected WIDTHxHEIGHT in pixels, each from 16 to 16384, "
                              "such as 540x960, not +540x960\n"},
    };
    for (const auto& [arguments, message] : cases) {
        Outcome o = run(std::string("--headless ") + arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        // Adding 1 keeps the newline in the compared text. When the output has no newline at all,
        // npos + 1 wraps to 0 and the substring is empty, so the comparison fails rather than
        // matching by accident.
        EXPECT_EQ(o.output.substr(0, o.output.find('\n') + 1), message) << arguments;
        EXPECT_NE(o.output.find("Usage:"), std::string::npos) << arguments;
    }
}

// Leading zeros are decimal: "010" is ten, not octal eight.
TEST(Program, WholeNumbersWithLeadingZerosAreDecimal) {
    const auto recording = std::filesystem::temp_directory_path() / ("lanerunner-zeros-" + std::to_string(getpid()));
    // The recording shows what the program understood, which the exit status can't: read as octal,
    // both values would be 8 and the run would still succeed.
    Outcome o = run("--headless --frames 010 --seed 010 --record " + recording.string());
    ASSERT_EQ(o.status, 0) << o.output;
    std::ifstream in(recording);
    int frames = 0;
    std::string seed;
    for (std::string line; std::getline(in, line);) {
        // The space after the word matters: it counts the lines that record a single frame and
        // passes over a line that starts with a longer word such as "frames".
        if (line.rfind("frame ", 0) == 0) ++frames;
        if (line.rfind("seed ", 0) == 0) seed = line;
    }
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(seed, "seed 10");
    std::filesystem::remove(recording);
}

TEST(Program, HelpExitsZero) {
    Outcome o = run("--help");
    // The usage text is also printed after a bad flag, with status 2; asked for by name, it is a
    // success.
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.output.find("--headless"), std::string::npos);
}

TEST(Program, ScriptsPlayTheGameAndSeeItsRunState) {
    // The speed is set once the scene has run for 30 frames, and the 30 frames after the swipe
    // give the player time to move across before the dump reads the position. The swipe itself is
    // only input; without frames behind it there would be no movement to see.
    const auto script = writeScript("lanerunner-script-run", "scene main\nframes 30\nset Controller.speed 12\n"
                                                             "swipe left\nframes 30\ndump\n");
    Outcome o = run("--script " + script.string());
    ASSERT_EQ(o.status, 0) << o.output;
    // Log lines share the stream with the dump, so the state is picked out as the last line that
    // starts with a brace.
    const nlohmann::json state = lastJsonLine(o.output);
    EXPECT_EQ(state["scene"], "main");
    EXPECT_EQ(state["fields"]["Controller"]["speed"], 12.0);
    EXPECT_EQ(state["fields"]["GameControll"]["pause"], false);
    EXPECT_LT(state["player"][0].get<float>(), -1.5f) << "one lane to the left";
    EXPECT_EQ(state["labels"]["coine"], "0");
    // The whole list is compared, so a second sound, or the same one played twice, fails the test
    // as much as a missing one.
    EXPECT_EQ(state["sounds"], nlohmann::json::array({"Swipe"}));

    const auto bad = writeScript("lanerunner-script-bad", "scene main\nset Controller.nothing 1\n");
    Outcome refused = run("--script " + bad.string());
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.output.find("line 2"), std::string::npos) << refused.output;
    std::filesystem::remove(script);
    std::filesystem::remove(bad);
}

// The menu as a script drives it: buttons by name or by the operation they call, the device's date
// set by flag and by line, and the menu's Quit ending the program there.
TEST(Program, ScriptsShopOnTheMenuAcrossDaysAndQuitIt) {
    // The coins are set outright after the menu's first frame, which makes the balance 1300
    // whatever the first day added. The first dump shows 300, so MagnetUp took 1000. The script
    // then moves the date from the last day of 2026 to the first of 2027 and enters the menu
    // again: the gift of 900 on top of 300 makes the 1,200 of the second dump. The final dump
    // stands after Quit on purpose, to show that nothing runs past it.
    const auto script = writeScript("lanerunner-menu", "scene menu\nframes 1\nprefs set Coins int 1300\n"
                                                       "tap Shop\ntap MagnetUp\nwait 0.6\ndump\n"
                                                       "date 2027-01-01\nscene menu\nframes 1\ndump\n"
                                                       "key Escape tap\ntap Quit\ndump\n");
    Outcome o = run("--date 2026-12-31 --script " + script.string());
    ASSERT_EQ(o.status, 0) << o.output;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(o.output);
    // Both dumps are needed here, so each JSON line is kept in order, where lastJsonLine would
    // return just the final one.
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    }
    // This is an ASSERT because the checks below index the list; with fewer dumps they would read
    // past its end.
    ASSERT_EQ(dumps.size(), 2u) << "the dump after Quit never runs";
    EXPECT_EQ(dumps[0]["labels"]["coins"], "300");
    EXPECT_EQ(dumps[0]["labels"]["tMagnit"], "3,000");
    EXPECT_EQ(dumps[0]["images"]["magnetP"]["fill"], 0.2);
    EXPECT_EQ(dumps[0]["ui"]["storeWindow"], true);
    EXPECT_EQ(dumps[1]["labels"]["gold"], "1,200") << "the second day's gift: 900";
    // The second dump is taken before Escape is tapped, so the quit panel is still closed in it.
    EXPECT_EQ(dumps[1]["ui"]["quitPanel"], false);
    std::filesystem::remove(script);
}

TEST(Program, ScriptsChangeTheLanguageAndTheDumpShowsTheTextsAsDrawn) {
    // The bad language is on the tenth line so that the script's good part runs first. The run
    // ends with status 2, yet both dumps are already in the output and can be checked: the refusal
    // comes when the line is reached and takes back nothing printed before it.
    const auto script = writeScript("lanerunner-lang", "scene menu\nframes 1\nlang ru\nprefs set Coins int 12500\n"
                                                       "frames 1\ndump\nscene main\nframes 2\ndump\nlang xx\n");
    Outcome o = run("--script " + script.string());
    EXPECT_EQ(o.status, 2) << o.output;
    EXPECT_NE(o.output.find("line 10: lang: no string table for xx (shipped: en de es fr ja ru zh_Hans)"),
              std::string::npos)
        << o.output;
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(o.output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["labels"]["playButtonCaption"], "Играть");
    // The group separator is a no-break space, written as an escape because it looks like a plain
    // space in an editor. The escape takes exactly four hexadecimal digits, so the 500 after it
    // stays text.
    EXPECT_EQ(dumps[0]["labels"]["gold"], "12\u00a0500") << "Russian digit grouping";
    EXPECT_EQ(dumps[1]["labels"]["isPauseCaption"], "II");
    EXPECT_EQ(dumps[1]["scene"], "main");
    std::filesystem::remove(script);
}

TEST(Program, TheBotPlaysFromTheMenuOnAndStopsWhenTold) {
    // There is no scene line, so the bot starts from wherever the program opens and has to reach
    // the main scene by itself. The fixed seed gives each run the same course. The second dump
    // shows that the script carries on after the bot is switched off.
    const auto script = writeScript("lanerunner-bot", "bot on\nwait 12\ndump\nbot off\nwait 3\ndump\n");
    Outcome o = run("--seed 8 --script " + script.string());
    ASSERT_EQ(o.status, 0) << o.output;
    std::istringstream lines(o.output);
    std::vector<nlohmann::json> dumps;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "main") << "the bot pressed Play";
    // The bound is loose on purpose of the check: it asks that the run got under way, not how far
    // the bot came, so tuning of speed or obstacles need not touch it.
    EXPECT_GT(dumps[0]["fields"]["Controller"]["Distance"].get<double>(), 5.0);
    std::filesystem::remove(script);
}

TEST(Program, HeadlessScreenIsPortraitUnlessAWindowSizeIsGiven) {
    const auto script = writeScript("lanerunner-screen", "dump\n");
    Outcome portrait = run("--script " + script.string());
    ASSERT_EQ(portrait.status, 0) << portrait.output;
    // A braced list of two numbers becomes the JSON array [540, 960], width first. The script runs
    // no frames, so the size must be settled before the first one.
    EXPECT_EQ(lastJsonLine(portrait.output)["screen"], nlohmann::json({540, 960}));
    Outcome wide = run("--window 720x400 --script " + script.string());
    ASSERT_EQ(wide.status, 0) << wide.output;
    EXPECT_EQ(lastJsonLine(wide.output)["screen"], nlohmann::json({720, 400}));
    std::filesystem::remove(script);
}

TEST(Program, ScriptsTakeScreenshotsAndTheLastFrameWithTheFlag) {
    const auto folder = std::filesystem::temp_directory_path() / ("lanerunner-shots-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto script = writeScript("lanerunner-shots", "scene main\nframes 2\nscreenshot " +
                                                            (folder / "during.png").string() + "\nframes 2\n");
    // This calls runProgram directly because it needs the environment: SDL's offscreen driver
    // gives the program something to draw into on a machine with no display. One picture comes
    // from the script line after two frames, the other from the flag at the end of the run.
    Outcome o = testing_support::runProgram("--window 90x160 --script " + script.string() + " --screenshot " +
                                                (folder / "last.png").string(),
                                            "SDL_VIDEODRIVER=offscreen");
    ASSERT_EQ(o.status, 0) << o.output;
    for (const char* name : {"during.png", "last.png"}) {
        auto picture = engine::Texture::loadPng(folder / name);
        // The pointer is checked with ASSERT before it is used. Reading the size from the decoded
        // file shows that the picture is a complete PNG and follows --window, not the usual 540 by
        // 960.
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->width(), 90);
        EXPECT_EQ(picture->height(), 160);
    }
    std::filesystem::remove_all(folder);
    std::filesystem::remove(script);
}

TEST(Program, ScriptsCannotSetNonFiniteNumbers) {
    const std::pair<const char*, const char*> cases[] = {
        {"scene main\nset Controller.Distance nan\n", "not a value for Controller.Distance: nan"},
        {"scene main\nprefs set HighScore float inf\n", "not a float: inf"},
    };
    for (const auto& [text, refusal] : cases) {
        const auto script = writeScript("lanerunner-script-nan", text);
        Outcome o = run("--script " + script.string());
        EXPECT_EQ(o.status, 2) << text;
        EXPECT_NE(o.output.find(std::string("line 2: ") + refusal), std::string::npos) << o.output;
        std::filesystem::remove(script);
    }
}

} // namespace
