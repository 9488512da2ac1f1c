// A programmer mistake stops the program at once, naming what is missing and where, on stderr and
// in the log file.
#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "tests/engine/storage/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace engine {
namespace {

// Only a type to look up. It is never added to the object, so the lookup in Holder finds nothing.
struct Target : Component {};

// Takes its wiring at creation, as the game's components do.
struct Holder : Component {
    // Chooses which of the two checks in onCreate fails, since neither a Target nor the pointer is
    // ever supplied.
    explicit Holder(bool looksUp) : looksUpInstead(looksUp) {}
    Target* target = nullptr;
    bool looksUpInstead;
    void onCreate() override {
        if (looksUpInstead) {
            // The second argument goes into the message as written, after "Holder needs".
            LR_NEEDS(getComponent<Target>(), "a Target beside it");
        } else {
            // Here the message names the field itself, as "Holder.target".
            LR_WIRED(target);
        }
    }
};

void createHolder(World& world, bool looksUpInstead) {
    // Outside a batch, adding the component runs onCreate at once, so the program stops inside
    // this call and no frame is needed.
    world.createObject("Scoreboard").addComponent<Holder>(looksUpInstead);
}

TEST(Fault, AMissingWiringStopsNamingTheComponentWhatItLacksTheObjectAndThePlace) {
    const struct {
        bool looksUpInstead;
        const char* line;
    } cases[] = {
        {false,
         R"(^lanerunner: not wired: Holder\.target \(object "Scoreboard"\) \(tests/engine/core/FaultTest\.cpp:[0-9]+\))"},
        {true,
         R"(^lanerunner: not wired: Holder needs a Target beside it \(object "Scoreboard"\) \(tests/engine/core/FaultTest\.cpp:[0-9]+\))"},
    };
    for (const auto& c : cases) {
        World world;
        // The statement runs in a child process, so this world stays untouched and the loop can go
        // on. The patterns accept any line number, so editing this file does not break them.
        EXPECT_DEATH(createHolder(world, c.looksUpInstead), c.line);
    }
}

TEST(Fault, TheLineAlsoReachesTheLogFile) {
    testing_support::TempFolder folder;
    const auto file = folder.path() / "lanerunner.log";
    World world;
    EXPECT_DEATH(
        {
            world.log().openFile(file);
            createHolder(world, false);
        },
        "not wired");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // The log marks the line with "error:" where stderr has the program's name. The search text
    // stops before the line number.
    EXPECT_NE(
        text.str().find("error: not wired: Holder.target (object \"Scoreboard\") (tests/engine/core/FaultTest.cpp:"),
        std::string::npos)
        << text.str();
}

TEST(Fault, ABrokenInvariantStopsWithItsConditionAndPlace) {
    EXPECT_DEATH(LR_ASSERT(1 + 1 == 3, "arithmetic holds"),
                 R"(^lanerunner: arithmetic holds \(1 \+ 1 == 3\) \(tests/engine/core/FaultTest\.cpp:[0-9]+\))");
}

} // namespace
} // namespace engine
