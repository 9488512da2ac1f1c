// The game's folders are floors: a file includes the game's headers of its own floor and of the
// floors below it, never of one above, but for the includes named as allowed. The floors, bottom
// first, and the allowed includes are written once, in docs/ARCHITECTURE.md: the table whose first
// column is "floor", and the list under the heading "Includes that run up".
#include "tests/support/FileText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Floors {
    // Each floor's members, bottom first: folders ("run/") and files of game/ itself by name or
    // stem ("GameWorld", "ContentNames.h").
    std::vector<std::vector<std::string>> members;
    // "game/run/RunStateFields.cpp" -> the headers above its floor it may include.
    std::map<std::string, std::set<std::string>> allowed;
};

std::vector<std::string> quoted(const std::string& text) {
    std::vector<std::string> names;
    static const std::regex kQuoted("`([^`]+)`");
    for (std::sregex_iterator it(text.begin(), text.end(), kQuoted), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

Floors readFloors(std::istream& page) {
    Floors floors;
    enum class Part { Other, Table, UpIncludes } part = Part::Other;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with("#")) {
            part = line.find("Includes that run up") != std::string::npos ? Part::UpIncludes : Part::Other;
        } else if (line.starts_with("| floor |")) {
            part = Part::Table;
        } else if (part == Part::Table && line.starts_with("|")) {
            const std::string cell = line.substr(1, line.find('|', 1) - 1);
            if (cell.find("---") == std::string::npos) floors.members.push_back(quoted(cell));
        } else if (part == Part::Table) {
            part = Part::Other;
        } else if (part == Part::UpIncludes && line.starts_with("- `game/")) {
            const std::vector<std::string> names = quoted(line.substr(0, line.find(':')));
            for (size_t i = 1; i < names.size(); ++i) floors.allowed[names[0]].insert(names[i]);
        }
    }
    return floors;
}

// The floor of a path below game/ ("run/GameControll.cpp", "GameWorld.h"); -1 for none.
int floorOf(const Floors& floors, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string file = path.substr(0, path.find('.'));
    for (size_t floor = 0; floor < floors.members.size(); ++floor) {
        for (const std::string& member : floors.members[floor]) {
            const bool folder = member.ends_with('/');
            if (folder ? path.starts_with(member) : slash == std::string::npos && (member == path || member == file))
                return static_cast<int>(floor);
        }
    }
    return -1;
}

// One line per fault: a file in no floor, an include from a lower floor into a higher one that is
// not allowed, an allowed include that is no longer made.
std::vector<std::string> floorFaults(const Floors& floors, const std::map<std::string, std::string>& files) {
    std::vector<std::string> faults;
    static const std::regex kInclude(R"(^\s*#\s*include\s+"game/([^"]+)\")");
    std::map<std::string, std::set<std::string>> unused = floors.allowed;
    for (const auto& [path, text] : files) {
        const int floor = floorOf(floors, path);
        if (floor < 0) {
            faults.push_back("game/" + path + ": in no floor");
            continue;
        }
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            std::smatch include;
            if (!std::regex_search(line, include, kInclude)) continue;
            const std::string header = include[1];
            const int target = floorOf(floors, header);
            if (target <= floor) continue;
            const std::string from = "game/" + path, to = "game/" + header;
            if (auto it = floors.allowed.find(from); it != floors.allowed.end() && it->second.contains(to)) {
                unused[from].erase(to);
                continue;
            }
            faults.push_back(from + ":" + std::to_string(number) + ": includes " + to + ", a floor above");
        }
    }
    for (const auto& [from, headers] : unused) {
        for (const std::string& to : headers) faults.push_back(from + ": allowed to include " + to + ", and does not");
    }
    return faults;
}

const fs::path kSourceRoot = LANERUNNER_SOURCE_DIR;

TEST(GameFloors, NoGameFileIncludesAFloorAboveItsOwnButThoseNamedAsAllowed) {
    std::ifstream page(kSourceRoot / "docs/ARCHITECTURE.md");
    ASSERT_TRUE(page) << "docs/ARCHITECTURE.md";
    const Floors floors = readFloors(page);
    ASSERT_GE(floors.members.size(), 10u) << "the floor table of docs/ARCHITECTURE.md";
    ASSERT_FALSE(floors.allowed.empty()) << "the includes that run up, in docs/ARCHITECTURE.md";

    std::map<std::string, std::string> files;
    const fs::path game = kSourceRoot / "game";
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".h" || file.extension() == ".cpp")
            files[fs::relative(file, game).generic_string()] = testing_support::fileText(file);
    }
    ASSERT_GT(files.size(), 100u);
    std::ostringstream faults;
    for (const std::string& fault : floorFaults(floors, files)) faults << fault << "\n";
    EXPECT_EQ(faults.str(), "");
}

// The rule on a small house of three floors: what it refuses, and what it lets through.
TEST(GameFloors, TheRuleRefusesAnIncludeUpAFileOutsideTheFloorsAndAStaleAllowance) {
    std::istringstream page("## Folders\n"
                            "| floor | what |\n"
                            "|---|---|\n"
                            "| `Names.h`, `Kinds` | names |\n"
                            "| `low/` | low |\n"
                            "| `high/`, `World` | high |\n"
                            "\n"
                            "### Includes that run up\n"
                            "- `game/low/Polled.cpp` includes `game/high/Owner.h`: a polled field\n"
                            "- `game/low/Gone.cpp` includes `game/high/Owner.h`: no longer made\n");
    const Floors floors = readFloors(page);
    ASSERT_EQ(floors.members.size(), 3u);
    const std::map<std::string, std::string> files = {
        {"Kinds.cpp", "#include \"game/Names.h\"\n"},
        {"low/Down.cpp",
         "#include \"game/Kinds.h\"\n#include \"game/low/Other.h\"\n#include \"engine/core/World.h\"\n"},
        {"low/Up.cpp", "// a comment\n#include \"game/high/Owner.h\"\n"},
        {"low/Top.h", "#  include \"game/World.h\"\n"},
        {"low/Polled.cpp", "#include \"game/high/Owner.h\"\n"},
        {"high/Owner.cpp", "#include \"game/low/Up.h\"\n#include \"game/World.h\"\n"},
        {"World.cpp", "#include \"game/high/Owner.h\"\n"},
        {"attic/Lost.cpp", ""},
    };
    const std::vector<std::string> expected = {
        "game/attic/Lost.cpp: in no floor",
        "game/low/Top.h:1: includes game/World.h, a floor above",
        "game/low/Up.cpp:2: includes game/high/Owner.h, a floor above",
        "game/low/Gone.cpp: allowed to include game/high/Owner.h, and does not",
    };
    EXPECT_EQ(floorFaults(floors, files), expected);
}

} // namespace
