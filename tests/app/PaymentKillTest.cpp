// Killing the program at any write of a payment leaves the player's books whole: a purchase with its
// price, the daily gift with its day, a mission's reward with its paid flag, a video's reward, a
// run's gold with its best. Each case runs the program headless on a script from the same stored
// state, killed (SIGKILL, through strace's fault injection) at the Nth write to the disk, for every
// N the uninterrupted run makes; the store read back afterwards must hold the books from before the
// payment or from after it.
#include "engine/core/Log.h"
#include "engine/l10n/LongDate.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/ProtectedStore.h"
#include "game/screens/ShopMenu.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr const char* kDevice = "payment-kill-device";
constexpr year_month_day kDay{year{2027}, January, day{4}};
constexpr std::int32_t kGold = 1'000'000;

// The entries a case's books are made of, as their stored text.
using Books = std::map<std::string, std::string>;

struct Case {
    const char* name;
    std::map<std::string, std::int32_t> before; // stored before the run, beside the gold and the gift
    std::string script;                         // the player's actions
    std::vector<Books> after;                   // each a book the payment may leave (a video's reward is drawn)
    bool giftDay = false;                       // the run happens on the gift's next day
    float best = 0;                             // the best distance stored before, 0 for none
};

std::string dateText(year_month_day date) {
    return std::to_string(static_cast<int>(date.year())) + "-" + (static_cast<unsigned>(date.month()) < 10 ? "0" : "") +
           std::to_string(static_cast<unsigned>(date.month())) + "-" +
           (static_cast<unsigned>(date.day()) < 10 ? "0" : "") + std::to_string(static_cast<unsigned>(date.day()));
}

year_month_day dayBefore(year_month_day date) { return year_month_day{sys_days(date) - days{1}}; }

// Starts `command` with stdout and stderr on /dev/null.
pid_t start(const std::vector<std::string>& command) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The leak checker cannot stop a traced process's threads at its end.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The raw wait status.
int finish(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

int run(const std::vector<std::string>& command) { return finish(start(command)); }

std::vector<std::string> program(const fs::path& data, const fs::path& script) {
    // The house ads: their videos play to the end (headless runs fail every ad otherwise).
    return {LANERUNNER_PROGRAM, "--data-dir",   data.string(), "--device-id", kDevice, "--seed", "7", "--ads", "house",
            "--script",         script.string()};
}

// strace runs the program; `kill` > 0 kills it at that write, 0 counts the writes into `trace`.
std::vector<std::string> traced(const fs::path& data, const fs::path& script, int kill, const fs::path& trace) {
    std::vector<std::string> command = {
        "strace", "-f", "-qq", "-e", "trace=pwrite64", "-o", kill > 0 ? "/dev/null" : trace.string()};
    if (kill > 0) {
        command.push_back("-e");
        command.push_back("inject=pwrite64:signal=SIGKILL:when=" + std::to_string(kill));
    }
    for (std::string& word : program(data, script)) command.push_back(std::move(word));
    return command;
}

int linesOf(const fs::path& file) {
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

bool stracePresent() { return run({"strace", "-f", "-qq", "-o", "/dev/null", "true"}) == 0; }

class PaymentKillTest : public ::testing::Test {
protected:
    PaymentKillTest() { log.setStderr(false); }

    fs::path pristine() const { return folder.path() / "pristine"; }
    // The data folder of the run killed at `kill`, 0 for the runs not killed.
    fs::path data(int kill = 0) const { return folder.path() / ("data-" + std::to_string(kill)); }
    fs::path script() const { return folder.path() / "script.txt"; }

    void writeScript(const std::string& text) { std::ofstream(script()) << text; }

    // The store as the run finds it: the case's keys, the gold, a gift paid the day before the
    // run's day and, after a first visit of the menu, its first-start entries (else the run
    // writes them too, before the payment).
    void prepare(const Case& c, bool menuVisited) {
        fs::remove_all(pristine());
        fs::create_directories(pristine());
        {
            game::ProtectedStore store({pristine(), std::string(kDevice)},
                                       testing_support::gameSettings().protectedStore, log);
            game::ProtectedPrefs::SetInt("Coins", kGold);
            game::ProtectedPrefs::SetInt("DaysCount", 1);
            game::ProtectedPrefs::SetString("LastGiftDateTime", engine::formatLongDate(dayBefore(kDay)));
            for (const auto& [key, value] : c.before) game::ProtectedPrefs::SetInt(key, value);
            if (c.best > 0) game::ProtectedPrefs::SetFloat("HighScore", c.best);
        }
        if (menuVisited) {
            writeScript("date " + dateText(dayBefore(kDay)) + "\nscene menu\nframes 3\n");
            ASSERT_EQ(run(program(pristine(), script())), 0) << c.name << ": the first visit of the menu";
        }
        writeScript("date " + dateText(c.giftDay ? kDay : dayBefore(kDay)) + "\nscene menu\nframes 3\n" + c.script +
                    "frames 3\n");
    }

    void restorePristine(const fs::path& data) {
        fs::remove_all(data);
        fs::copy(pristine(), data, fs::copy_options::recursive);
    }

    Books read(const Books& keys, const fs::path& data) {
        game::ProtectedStore store({data, std::string(kDevice)}, testing_support::gameSettings().protectedStore, log);
        Books books;
        for (const auto& [key, unused] : keys) books[key] = game::ProtectedPrefs::GetString(key, "(missing)");
        return books;
    }

    static bool anythingDamaged(const fs::path& data) {
        for (const auto& entry : fs::directory_iterator(data)) {
            if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
        }
        return false;
    }

    void killAtEveryWrite(bool menuVisited);

    testing_support::TempFolder folder;
    engine::Log log;
};

std::string gold(std::int32_t change) { return std::to_string(kGold + change); }

// The player's payments: a purchase of each kind, the daily gift, a mission's reward, a video's
// reward, a run's end.
std::vector<Case> payments() {
    const int secondCharacter = testing_support::gameContent().characters.character(2).price;
    std::vector<Books> videoAfter;
    for (const auto& reward : game::ShopMenu::rewards()) videoAfter.push_back({{"Coins", gold(reward.gold)}});
    return {
        {"an upgrade", {{"m_LvL", 0}}, "tap Shop\ntap MagnetUp\n", {{{"m_LvL", "1"}, {"Coins", gold(-1000)}}}},
        {"a life", {{"Potatos", 2}}, "tap Shop\ntap LifesBuy\n", {{{"Potatos", "3"}, {"Coins", gold(-1500)}}}},
        {"a character",
         {{"Character2", 0}},
         "tap Characters\ntap rRow\ntap BuyButton\n",
         {{{"Character2", "1"}, {"Coins", gold(-secondCharacter)}}}},
        {"the daily gift",
         {},
         "",
         {{{"DaysCount", "2"}, {"LastGiftDateTime", engine::formatLongDate(kDay)}, {"Coins", gold(900)}}},
         true},
        {"a mission's reward", {{"Eggs", 40}, {"eg", 0}}, "tap Missions\n", {{{"eg", "1"}, {"Coins", gold(10000)}}}},
        {"a video's reward", {}, "tap Characters\ntap RewardVideo\nwait 11\n", videoAfter},
        // A run's end without a spare life: its coins banked and its distance the new best.
        {"a run's end",
         {{"Potatos", 0}},
         "scene main\nwait 1\nset GameControll.coin 250\nset Controller.Distance 400\nset Controller.iDie true\nwait "
         "1\n",
         {{{"Coins", gold(250)}, {"HighScore", "400"}}},
         false,
         120},
    };
}

// Each payment, killed at every write its run makes: after each kill the books are those from
// before the payment or those from after it.
void PaymentKillTest::killAtEveryWrite(bool menuVisited) {
    for (const Case& c : payments()) {
        const std::string name = std::string(c.name) + (menuVisited ? "" : ", from a first start");
        SCOPED_TRACE(name);
        prepare(c, menuVisited);
        const Books& keys = c.after.front();
        restorePristine(data());
        const Books before = read(keys, data());
        ASSERT_EQ(before.at("Coins"), gold(0));

        restorePristine(data());
        const fs::path trace = folder.path() / "trace.txt";
        ASSERT_EQ(run(traced(data(), script(), 0, trace)), 0);
        const int writes = linesOf(trace);
        const Books paid = read(keys, data());
        ASSERT_NE(std::find(c.after.begin(), c.after.end(), paid), c.after.end())
            << "the run without a kill leaves " << ::testing::PrintToString(paid);

        // A few runs side by side, each on a copy of its own.
        constexpr int kAtOnce = 4;
        int whole = 0, broken = 0;
        for (int first = 1; first <= writes; first += kAtOnce) {
            const int last = std::min(writes, first + kAtOnce - 1);
            std::vector<pid_t> runs;
            for (int kill = first; kill <= last; ++kill) {
                restorePristine(data(kill));
                runs.push_back(start(traced(data(kill), script(), kill, trace)));
            }
            for (int kill = first; kill <= last; ++kill) {
                const int status = finish(runs[static_cast<std::size_t>(kill - first)]);
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "write " << kill << " of " << writes;
                const Books found = read(keys, data(kill));
                const bool kept = found == before || std::find(c.after.begin(), c.after.end(), found) != c.after.end();
                EXPECT_TRUE(kept) << "killed at write " << kill << " of " << writes << ": "
                                  << ::testing::PrintToString(found);
                EXPECT_FALSE(anythingDamaged(data(kill))) << "killed at write " << kill;
                ++(kept ? whole : broken);
                fs::remove_all(data(kill));
            }
        }
        std::cout << "[ books    ] " << name << ": " << writes << " kill points, " << whole << " kept whole, " << broken
                  << " broken\n";
    }
}

TEST_F(PaymentKillTest, AKillAtAnyWriteLeavesThePaymentWholeOrNotAtAll) {
    if (!stracePresent()) GTEST_SKIP() << "strace cannot trace a program here";
    killAtEveryWrite(true);
}

// The first start's own entries are written in the same run, before the payment.
TEST_F(PaymentKillTest, FromAFirstStartTooAKillLeavesThePaymentWholeOrNotAtAll) {
    if (!stracePresent()) GTEST_SKIP() << "strace cannot trace a program here";
    killAtEveryWrite(false);
}

} // namespace
