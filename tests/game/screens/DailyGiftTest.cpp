// The daily gift on the real menu scene, visit by visit across calendar days (the device's date is
// set as a script's `date` sets it), and its online time check against a local https server.
#include "game/screens/DailyGift.h"
#include "engine/core/DeviceCalendar.h"
#include "engine/l10n/LongDate.h"
#include "engine/net/WebRequests.h"
#include "tests/game/run/RunTestWorld.h"
#include "tests/support/LocalHttpsServer.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace game {
namespace {

using namespace std::chrono;
using testing::RunTestWorld;
using testing_support::LocalHttpsServer;

struct GiftWorld : RunTestWorld {
    ~GiftWorld() { DailyGift::timeService = {}; }
    // A visit to the menu on that day: the gold it paid.
    int visit(year_month_day day) {
        world.system<engine::DeviceCalendar>()->setToday(day);
        const int before = ProtectedPrefs::GetInt("Coins");
        world.loadScene("menu");
        frames(1);
        return ProtectedPrefs::GetInt("Coins") - before;
    }
    int daysCount() const { return ProtectedPrefs::GetInt("DaysCount", -1); }
    std::string storedDate() const { return ProtectedPrefs::GetString("LastGiftDateTime"); }
};

constexpr year_month_day kDay = 2026y / December / 22;

TEST(DailyGift, EachVisitPaysByTheDaysSinceTheLastGift) {
    struct Visit {
        year_month_day day;
        int paid;
        int daysCount;
        const char* label;
    };
    struct Case {
        const char* what;
        std::vector<Visit> visits;
    };
    const char* day1 = "DAY 1: Your bonus + 300 Golds";
    const char* day5 = "DAY 5: Your bonus + 5000 Golds";
    const Case cases[] = {
        {"first launch, then the same day again", {{kDay, 300, 1, day1}, {kDay, 0, 1, day1}}},
        {"five days in a row, and round again",
         {{kDay, 300, 1, day1},
          {2026y / December / 23, 900, 2, "DAY 2: Your bonus + 900 Golds"},
          {2026y / December / 24, 1500, 3, "DAY 3: Your bonus + 1500 Golds"},
          {2026y / December / 25, 2000, 4, "DAY 4: Your bonus + 2000 Golds"},
          {2026y / December / 26, 5000, 0, day5},
          {2026y / December / 26, 0, 0, ""}, // after day 5 the stored count is 0: the label keeps the scene's text
          {2026y / December / 27, 300, 1, day1}}},
        {"a skipped day starts over",
         {{kDay, 300, 1, day1}, {2026y / December / 23, 900, 2, nullptr}, {2026y / December / 25, 300, 1, day1}}},
        {"across the year's end",
         {{2026y / December / 31, 300, 1, day1}, {2027y / January / 1, 900, 2, "DAY 2: Your bonus + 900 Golds"}}},
        {"across a month's end in a leap year",
         {{2028y / February / 28, 300, 1, day1},
          {2028y / February / 29, 900, 2, nullptr},
          {2028y / March / 1, 1500, 3, nullptr}}},
        {"a clock set back before the last gift",
         {{kDay, 300, 1, day1},
          {2026y / December / 23, 900, 2, nullptr},
          {2026y / December / 20, 300, 1, day1},
          {2026y / December / 21, 900, 2, nullptr}}},
    };
    for (const Case& c : cases) {
        GiftWorld t;
        for (size_t i = 0; i < c.visits.size(); ++i) {
            const Visit& v = c.visits[i];
            const std::string what = std::string(c.what) + ", visit " + std::to_string(i + 1);
            EXPECT_EQ(t.visit(v.day), v.paid) << what;
            EXPECT_EQ(t.daysCount(), v.daysCount) << what;
            if (v.label) {
                EXPECT_EQ(t.text("giftText"), v.label) << what;
            }
        }
        const year_month_day lastPaid = [&] {
            for (size_t i = c.visits.size(); i-- > 0;) {
                if (c.visits[i].paid > 0) return c.visits[i].day;
            }
            return engine::kEarliestDate;
        }();
        EXPECT_EQ(t.storedDate(), engine::formatLongDate(lastPaid)) << c.what << ": only a gift moves the date";
    }
}

TEST(DailyGift, TheStoredDateIsTheLongDateOfTheDeviceCulture) {
    GiftWorld t;
    t.visit(kDay);
    EXPECT_EQ(engine::parseLongDate(t.storedDate()), kDay);
    if (engine::formatLongDate(kDay) == engine::formatLongDate(kDay, "en_US")) {
        EXPECT_EQ(t.storedDate(), "Tuesday, December 22, 2026");
    }
}

TEST(DailyGift, TheGiftIsAnnouncedThreeSecondsLaterForFourSeconds) {
    GiftWorld t;
    t.visit(kDay);
    t.sounds();
    EXPECT_FALSE(t.shown("giftProgress"));
    t.seconds(2.9f);
    EXPECT_FALSE(t.shown("giftProgress"));
    t.seconds(0.2f);
    EXPECT_TRUE(t.shown("giftProgress"));
    EXPECT_EQ(RunTestWorld::count(t.sounds(), "Push"), 1);
    t.seconds(3.8f);
    EXPECT_TRUE(t.shown("giftProgress"));
    t.seconds(0.2f);
    EXPECT_FALSE(t.shown("giftProgress"));

    t.visit(kDay); // no gift: no announcement
    t.seconds(4);
    EXPECT_FALSE(t.shown("giftProgress"));
}

TEST(DailyGift, AStoredDateThatDoesNotReadGivesNoGiftAndTheNextVisitStartsOver) {
    GiftWorld t;
    ProtectedPrefs::SetString("LastGiftDateTime", "Dienstag, 22. Dezember 2026"); // written in another culture
    ProtectedPrefs::SetInt("DaysCount", 3);
    EXPECT_EQ(t.visit(2026y / December / 23), 0);
    EXPECT_EQ(t.daysCount(), 3);
    EXPECT_EQ(t.storedDate(), engine::formatLongDate(engine::kEarliestDate));
    EXPECT_EQ(t.visit(2026y / December / 23), 300);
    EXPECT_EQ(t.daysCount(), 1);
}

// The menu may pay and spend gold before the gift is paid (here while the time service is asked):
// the gift adds to the gold as it stands then, so nothing paid or spent meanwhile is lost.
TEST(DailyGift, MissionRewardsPurchasesAndTheGiftOfOneVisitAllCount) {
    LocalHttpsServer server;
    server.routes().Get("/timezoneJSON", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(milliseconds(300));
        r.set_content("{\"time\": \"2026-12-22 10:00\"}", "application/json");
    });
    server.start();
    GiftWorld t;
    t.world.system<engine::WebRequests>()->setOptions({milliseconds(5000), LocalHttpsServer::trusted()});
    DailyGift::timeService = {true, server.host()};
    ProtectedPrefs::SetInt("Coins", 2000);
    ProtectedPrefs::SetInt("Pigs", 0);  // the missions' store is set up
    ProtectedPrefs::SetInt("Eggs", 40); // a completed mission: 10000 gold
    t.world.system<engine::DeviceCalendar>()->setToday(kDay);
    t.world.loadScene("menu");
    t.frames(1);
    t.click("Shop");
    t.click("LifesBuy"); // 1500
    t.click("Missions"); // its screen pays the reward when first shown
    t.frames(1);
    ASSERT_EQ(ProtectedPrefs::GetInt("Coins"), 2000 - 1500 + 10000) << "the gift waits for the time service";
    for (int frame = 0; frame < 600 && t.daysCount() != 1; ++frame) {
        t.frames(1);
        std::this_thread::sleep_for(milliseconds(2));
    }
    EXPECT_EQ(t.daysCount(), 1);
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 2000 - 1500 + 10000 + 300);
}

// The service's answer is not read; only an error or an empty answer counts, and then its text is
// read as a date: no date (the usual case) means no gift and a cycle started over.
TEST(DailyGift, AnUnansweredTimeServiceMeansNoGiftAndACycleStartedOver) {
    enum Answer { Json, ErrorStatus, Empty, ErrorWithADate, NobodyListening };
    struct Case {
        const char* what;
        Answer answer;
        int paid;
        int daysCount;
    };
    const Case cases[] = {
        {"answered: the device's date, a day after the last gift", Json, 900, 2},
        {"an error status", ErrorStatus, 0, 0},
        {"an empty answer", Empty, 0, 0},
        {"an error whose text is a date: that date is today", ErrorWithADate, 300, 1},
        {"nobody listening", NobodyListening, 0, 0},
    };
    std::atomic<int> answer{Json};
    const std::string aDate = engine::formatLongDate(2026y / December / 30); // here: the formatter is the main thread's
    LocalHttpsServer server;
    server.routes().Get("/timezoneJSON", [&answer, &aDate](const httplib::Request& q, httplib::Response& r) {
        if (q.get_param_value("username") != "demo") r.status = 400;
        switch (answer.load()) {
        case Json: r.set_content("{\"time\": \"now\"}", "application/json"); break;
        case ErrorStatus: r.status = 500; break;
        case Empty: r.set_content("", "text/plain"); break;
        case ErrorWithADate:
            r.status = 503;
            r.set_content(aDate, "text/plain");
            break;
        }
    });
    server.start();
    for (const Case& c : cases) {
        answer = c.answer;
        GiftWorld t;
        t.world.system<engine::WebRequests>()->setOptions({milliseconds(2000), LocalHttpsServer::trusted()});
        ProtectedPrefs::SetString("LastGiftDateTime", engine::formatLongDate(kDay));
        ProtectedPrefs::SetInt("DaysCount", 1);
        DailyGift::timeService = {true, c.answer == NobodyListening ? "127.0.0.1:1" : server.host()};
        t.world.system<engine::DeviceCalendar>()->setToday(2026y / December / 23);
        t.world.loadScene("menu");
        for (int frame = 0; frame < 1000 && t.daysCount() == 1 && ProtectedPrefs::GetInt("Coins") == 0; ++frame) {
            t.frames(1);
            std::this_thread::sleep_for(milliseconds(1));
        }
        t.frames(1);
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), c.paid) << c.what;
        EXPECT_EQ(t.daysCount(), c.daysCount) << c.what;
    }
}

// A time service that streams without end is cut off at the answer limit, not buffered for the
// whole time limit: one error line, and no gift.
TEST(DailyGift, AFloodingTimeServiceIsCutOffAtTheAnswerLimitWithOneLine) {
    LocalHttpsServer server;
    server.routes().Get("/timezoneJSON", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string piece(64 * 1024, '9');
            for (int i = 0; i < 100'000; ++i)
                if (!sink.write(piece.data(), piece.size())) return false;
            sink.done();
            return true;
        });
    });
    server.start();
    GiftWorld t;
    engine::LogCapture log(t.world.log());
    t.world.system<engine::WebRequests>()->setOptions({milliseconds(5000), LocalHttpsServer::trusted()});
    DailyGift::timeService = {true, server.host()};
    t.world.system<engine::DeviceCalendar>()->setToday(kDay);
    t.world.loadScene("menu");
    auto timeServiceLines = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : log.errors)
            if (line.starts_with("time service")) lines.push_back(line);
        return lines;
    };
    for (int frame = 0; frame < 1000 && timeServiceLines().empty(); ++frame) {
        t.frames(1);
        std::this_thread::sleep_for(milliseconds(1));
    }
    t.frames(2);
    EXPECT_EQ(timeServiceLines(),
              (std::vector<std::string>{"time service: the answer is larger than 1048576 bytes, the "
                                        "most a web answer may bring"}));
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 0);
}

} // namespace
} // namespace game
