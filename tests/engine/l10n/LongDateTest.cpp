/*
 * Checks that long dates can be written in a culture's wording and read back to the same day. Each
 * sample is formatted and parsed, so the two functions have to agree exactly on the text. Input
 * that is not wholly a date of the given culture must yield nullopt instead of a guess.
 */
#include "engine/l10n/LongDate.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(LongDate, FormatsAndReadsBackTheCultureLongDate) {
    struct Case {
        year_month_day date;
        const char* culture;
        const char* text;
    };
    const Case cases[] = {
        {2026y / December / 22, "en_US", "Tuesday, December 22, 2026"},
        {2027y / January / 1, "en_US", "Friday, January 1, 2027"},
        {2028y / February / 29, "en_US", "Tuesday, February 29, 2028"},
        {year{1} / January / 1, "en_US", "Monday, January 1, 1"}, // the earliest date, as the gift stores it
        {2026y / December / 22, "de_DE", "Dienstag, 22. Dezember 2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::formatLongDate(c.date, c.culture), c.text);
        EXPECT_EQ(engine::parseLongDate(c.text, c.culture), c.date) << c.text;
    }
    EXPECT_EQ(engine::formatLongDate(engine::kEarliestDate, "en_US"), "Monday, January 1, 1");
}

// The whole text must match: trailing words, the German wording under en_US, a 30th of February
// and an ISO date are all turned down.
TEST(LongDate, TextThatIsNoDateOfTheCultureReadsAsNothing) {
    for (const char* text : {"", "garbage", "{\"time\": \"now\"}", "Tuesday, December 22, 2026 and more",
                             "Dienstag, 22. Dezember 2026", "Tuesday, February 30, 2026", "2026-12-22"}) {
        EXPECT_EQ(engine::parseLongDate(text, "en_US"), std::nullopt) << text;
    }
}

TEST(LongDate, TheDeviceCultureReadsBackWhatItWrote) {
    const year_month_day date = 2026y / December / 31;
    // Without a culture argument the wording depends on the machine, so only the round trip can be
    // compared.
    EXPECT_EQ(engine::parseLongDate(engine::formatLongDate(date)), date);
}

} // namespace
