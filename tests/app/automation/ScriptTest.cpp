/*
 * Turns script text into commands and checks the result, with no world behind it: key names,
 * dates, numbers and word counts are judged here, while names of scenes and objects are taken as
 * given. parseScript reads a whole text and gives either a Script with its commands in order or a
 * ScriptError for the first bad line. ScriptReader gives one command or error at a call, from a
 * stream it reads no further than that line. Blank and comment lines give no command but count in
 * the line numbers.
 */
#include "app/automation/Script.h"

#include <gtest/gtest.h>
#include <sstream>

namespace lanerunner {
namespace {

TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    auto parsed = parseScript("# start\n"
                              "scene main\n"
                              "\n"
                              "frames 30\n"
                              "wait 1.5\n"
                              "swipe left\n"
                              "key Escape tap\n"
                              "tap isPause\n"
                              "set Controller.speed 12.5\n"
                              "prefs set Coins int 1500\n"
                              "prefs set LastGiftDateTime string Tuesday, 22 December 2026\n"
                              "dump\n"
                              "swipe up 40.5\n"
                              "prefs set\vName\tstring\vhello world \r\n"
                              "screenshot shots/run 1.png\n"
                              "bot on\n"
                              "focus lost\n");
    // The message after << is evaluated only when the check fails. Otherwise std::get would be
    // asked for an error the variant does not hold, and would throw.
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    // 17 lines, less one comment and one blank line.
    ASSERT_EQ(c.size(), 15u);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].count, 30);
    EXPECT_DOUBLE_EQ(c[2].seconds, 1.5);
    EXPECT_EQ(c[6].words, (std::vector<std::string>{"Controller.speed", "12.5"}));
    EXPECT_EQ(c[7].words, (std::vector<std::string>{"Coins", "int", "1500"}));
    // The value is the rest of the line, so its spaces and comma stay. The "set" after prefs is
    // not kept among the words.
    EXPECT_EQ(c[8].words, (std::vector<std::string>{"LastGiftDateTime", "string", "Tuesday, 22 December 2026"}));
    EXPECT_EQ(c[9].kind, ScriptCommand::Kind::Dump);
    EXPECT_EQ(c[3].pixels, std::nullopt);
    EXPECT_EQ(c[10].pixels, 40.5f);
    // Tabs and vertical tabs part words as spaces do. The space and carriage return at the end are
    // dropped, while the space inside the value stays.
    EXPECT_EQ(c[11].words, (std::vector<std::string>{"Name", "string", "hello world"})) << "one word splitter";
    EXPECT_EQ(c[12].words, (std::vector<std::string>{"shots/run 1.png"}));
    EXPECT_EQ(c[13].kind, ScriptCommand::Kind::Bot);
    EXPECT_EQ(c[14].kind, ScriptCommand::Kind::Focus);
    EXPECT_EQ(c[14].words, (std::vector<std::string>{"lost"}));
}

TEST(Script, TheFirstBadLineIsReportedWithItsNumber) {
    // Some limits the cases fix: key names are case-sensitive, so "up" is a swipe direction but
    // not a key; a swipe length of 0 is refused; so are extra words after dump and swipe; and 2027
    // is not a leap year, so it has no 29 February.
    struct Case {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"frames 3\njump\n", 2, "unknown command jump"},
        {"frames three\n", 1, "frames takes a whole number of frames, not three"},
        {"frames -1\n", 1, "frames takes a whole number of frames, not -1"},
        {"wait soon\n", 1, "wait takes a number of seconds, not soon"},
        {"swipe sideways\n", 1, "unknown swipe direction sideways"},
        {"key Escape press\n", 1, "key takes down, up or tap, not press"},
        {"key NoSuchKey tap\n", 1, "unknown key name NoSuchKey"},
        {"key up tap\n", 1, "unknown key name up"},
        {"swipe left far\n", 1, "swipe takes a length in pixels, not far"},
        {"swipe left 0\n", 1, "swipe takes a length in pixels, not 0"},
        {"swipe left 10 20\n", 1, "expected: swipe up|down|left|right [PIXELS]"},
        {"screenshot\n", 1, "expected: screenshot FILE"},
        {"focus\n", 1, "expected: focus lost|gained"},
        {"focus away\n", 1, "focus takes lost or gained, not away"},
        {"bot maybe\n", 1, "bot takes on or off, not maybe"},
        {"tap\n", 1, "expected: tap OBJECT"},
        {"set speed 3\n", 1, "set takes Class.field, not speed"},
        {"prefs set Coins long 3\n", 1, "prefs set takes int, float or string, not long"},
        {"prefs get Coins\n", 1, "expected: prefs set KEY int|float|string VALUE"},
        {"dump now\n", 1, "expected: dump"},
        {"scene\n", 1, "expected: scene NAME|INDEX"},
        {"date\n", 1, "expected: date YYYY-MM-DD"},
        {"date 2026-13-01\n", 1, "date takes a date as YYYY-MM-DD, not 2026-13-01"},
        {"date 2027-02-29\n", 1, "date takes a date as YYYY-MM-DD, not 2027-02-29"},
        {"date 22.12.2026\n", 1, "date takes a date as YYYY-MM-DD, not 22.12.2026"},
    };
    for (const Case& c : cases) {
        auto parsed = parseScript(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).line, c.line) << c.text;
        EXPECT_EQ(std::get<ScriptError>(parsed).message, c.message) << c.text;
    }
}

TEST(Script, TheReaderGivesEachCommandBeforeReadingTheNextLine) {
    std::istringstream in("frames 1\n\njump\nframes 2\n");
    ScriptReader reader(in);
    auto first = reader.next();
    ASSERT_TRUE(std::holds_alternative<ScriptCommand>(first));
    EXPECT_EQ(in.tellg(), 9) << "nothing read past the first command's line";
    auto second = reader.next();
    ASSERT_TRUE(std::holds_alternative<ScriptError>(second));
    EXPECT_EQ(std::get<ScriptError>(second).line, 3);
}

TEST(Script, KeysAreNamedAsTheKeyboardLabelsThem) {
    for (const char* name : {"Up", "Down", "Left", "Right", "W", "A", "S", "D", "Escape", "Space", "Return"}) {
        EXPECT_TRUE(std::holds_alternative<Script>(parseScript(std::string("key ") + name + " tap\n"))) << name;
    }
}

} // namespace
} // namespace lanerunner
