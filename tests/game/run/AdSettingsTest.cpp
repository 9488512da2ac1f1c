// The interstitial's ad-unit identifier from the settings file; a bad file names itself and the place.
#include "game/run/AdSettings.h"
#include "game/run/GameControll.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace game {
namespace {

TEST(AdSettings, ReadsTheInterstitialIdAndNamesTheFaultOfABadFile) {
    parseAdSettings(R"({"protectedStore": {}, "ads": {"interstitialId": "unit-1234567890123456/1234567890"}})",
                    "s.json");
    EXPECT_EQ(GameControll::interstitialId, "unit-1234567890123456/1234567890");

    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"protectedStore": {}})", "s.json: ads.interstitialId: missing"},
        {R"({"ads": []})", "s.json: ads.interstitialId: missing"},
        {R"({"ads": {}})", "s.json: ads.interstitialId: missing"},
        {R"({"ads": {"interstitialId": 7}})", "s.json: ads.interstitialId: must be a text"},
    };
    // The line after the call is reached only when nothing was thrown, so a bad file that is
    // accepted fails the test. The whole message is compared, as it must name both the file and
    // the key. An ads value that is a list reads as a missing key, not as a wrong type.
    for (const Case& c : cases) {
        try {
            parseAdSettings(c.json, "s.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    // For text that is not JSON at all, only the kind of error is checked, not its wording.
    EXPECT_THROW(parseAdSettings("{", "s.json"), std::runtime_error);
    EXPECT_EQ(GameControll::interstitialId, "unit-1234567890123456/1234567890") << "a bad file changes nothing";
    // The identifier is static and would outlive this test, so it is emptied for those that
    // follow.
    GameControll::interstitialId.clear();
}

} // namespace
} // namespace game
