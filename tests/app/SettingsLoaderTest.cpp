// The settings file: its typed sections, and every fault as "file: key: problem".
#include "app/SettingsLoader.h"
#include "tests/support/TestContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

namespace lanerunner {
namespace {

// The sections are kept as bare members without outer braces, so that file() can join them with
// commas and a test can swap one for a faulty one. The key and the iv are 16 hexadecimal digits
// each, which makes 8 bytes.
constexpr const char* kStore =
    R"("protectedStore": {"secretKey": "s", "key": "0123456789ABCDEF", "iv": "0011223344556677"})";
// The line break inside the raw string becomes part of the JSON, where it counts as white space.
// The network is "failing" here and "house" in the shipped settings, so both accepted values are
// read by these tests.
constexpr const char* kAds = R"("ads": {"interstitialId": "unit-1234567890123456/1234567890",
    "appOpenId": "unit-1234567890123456/0987654321", "videoGameId": "1234567", "network": "failing"})";
constexpr const char* kPush = R"("push": {"applicationId": "12345678-1234-1234-1234-123456789012"})";
constexpr const char* kBoard = R"("leaderboard": {"leaderboardId": "board", "playerName": "Ann"})";

// Builds a complete settings text by plain joining. As nothing is checked, a caller can hang one
// more section on the end of an argument, as the dailyGift and web cases do after kAds.
std::string file(const std::string& store, const std::string& ads, const std::string& push = kPush,
                 const std::string& board = kBoard) {
    return "{" + store + ", " + ads + ", " + push + ", " + board + "}";
}
// The ads section with one key's value replaced (its JSON text) or, with an empty value, left out.
std::string adsWith(const std::string& key, const std::string& value) {
    // kAds is only a member, so it needs braces around it to be parsed. The value is parsed too,
    // which lets a case choose its type: a text must bring its own quotes, as in "\"paid\"". The
    // result has the form of kAds again and fits into file().
    nlohmann::json ads = nlohmann::json::parse(std::string("{") + kAds + "}")["ads"];
    if (value.empty()) {
        ads.erase(key);
    } else {
        ads[key] = nlohmann::json::parse(value);
    }
    return "\"ads\": " + ads.dump();
}

TEST(SettingsLoader, TheBuildSettingsLoadAndOtherKeysAreIgnored) {
    // This reads the settings of the content folder itself, so an edit there can fail the test.
    // Where the exact text doesn't matter, just its length or presence is checked.
    const auto built = loadSettings(settingsFileIn(testing_support::contentFolder()));
    EXPECT_EQ(built.protectedStore.secretKey.size(), 18u);
    EXPECT_FALSE(built.ads.interstitialId.empty());
    EXPECT_EQ(built.ads.network, "house");
    EXPECT_EQ(built.push.applicationId.size(), 36u);
    EXPECT_EQ(built.leaderboard.leaderboardId, "YOUR_LEADERBOARD_ID");

    // Unknown keys stand at the top level and inside two sections, and one comes before any known
    // key, so skipping them has to work at both depths.
    const auto parsed = parseSettings(
        R"({"later": 5, "ads": {"interstitialId": "unit-1234567890123456/1234567890", "other": 1,
              "appOpenId": "open-1", "videoGameId": "7654321", "network": "house"},
            "push": {"applicationId": "12345678-1234-1234-1234-123456789012"},
            "leaderboard": {"leaderboardId": "board", "playerName": "Ann"},
            "protectedStore": {"secretKey": "s", "key": "0123456789ABCDEF", "iv": "0011223344556677", "later": true}})",
        "settings.json");
    EXPECT_EQ(parsed.protectedStore.secretKey, "s");
    // Two digits make one byte, in the order written: the leading "01" gives 0x01 and the closing
    // "EF" gives 0xef in the eighth place. Checking both ends catches a reversed order. Capitals
    // are read here, small letters in the fault cases.
    EXPECT_EQ(parsed.protectedStore.key[0], 0x01);
    EXPECT_EQ(parsed.protectedStore.key[7], 0xef);
    EXPECT_EQ(parsed.protectedStore.iv[7], 0x77);
    EXPECT_EQ(parsed.ads.interstitialId, "unit-1234567890123456/1234567890");
    EXPECT_EQ(parsed.ads.appOpenId, "open-1");
    EXPECT_EQ(parsed.ads.videoGameId, "7654321");
    EXPECT_EQ(parsed.ads.network, "house");
    EXPECT_EQ(parsed.push.applicationId, "12345678-1234-1234-1234-123456789012");
    EXPECT_EQ(parsed.leaderboard.leaderboardId, "board");
    EXPECT_EQ(parsed.leaderboard.playerName, "Ann");
    EXPECT_FALSE(parsed.dailyGift.useOnlineTime) << "no dailyGift section: the online check is off";
    EXPECT_FALSE(built.dailyGift.useOnlineTime);
    EXPECT_FALSE(built.dailyGift.timeServiceHost.empty());
    // A host may carry a port after a colon, whereas a full address with a scheme and a path is
    // refused in the fault cases below.
    const auto online = parseSettings(file(kStore, std::string(kAds) + R"(, "dailyGift": {"useOnlineTime": true,
        "timeServiceHost": "time.example.org:8443"})"),
                                      "settings.json");
    EXPECT_TRUE(online.dailyGift.useOnlineTime);
    EXPECT_EQ(online.dailyGift.timeServiceHost, "time.example.org:8443");

    EXPECT_EQ(built.web.maxAnswerBytes, 1048576u);
    EXPECT_EQ(parsed.web.maxAnswerBytes, 1048576u) << "no web section: 1 MB";
    // 4096 differs from the default of 1048576, so this can only pass if the number in the file is
    // used.
    const auto capped =
        parseSettings(file(kStore, std::string(kAds) + R"(, "web": {"maxAnswerBytes": 4096})"), "settings.json");
    EXPECT_EQ(capped.web.maxAnswerBytes, 4096u);
}

TEST(SettingsLoader, FaultsNameTheFileTheKeyAndTheProblem) {
    // An empty key stands for a fault of the file as a whole, such as broken JSON or a top level
    // that is no object.
    struct Case {
        std::string json;
        const char* key;
        const char* problem; // the start of it
    };
    // Reading stops at the first fault, so everything checked before the one under test has to be
    // right. An empty ads section reports interstitialId, the first key looked for, though the
    // others are missing too. In the broken JSON the second line has two spaces, then the name,
    // colon, space, value and a comma in column 19; the extra comma is the error, hence column 20.
    // The weak key has 16 proper digits and is refused for its value: with a weak DES key,
    // encrypting twice gives back the plain text.
    std::vector<Case> cases = {
        {"{\"protectedStore\": {\n  \"secretKey\": \"s\",,}}", "",
         "[json.exception.parse_error.101] parse error at line 2, column 20"},
        {"[]", "", "must be an object"},
        {std::string("{") + kAds + "}", "protectedStore", "missing"},
        {file(R"("protectedStore": [])", kAds), "protectedStore", "must be an object"},
        {file(R"("protectedStore": {"key": "0123456789abcdef", "iv": "0011223344556677"})", kAds),
         "protectedStore.secretKey", "missing"},
        {file(R"("protectedStore": {"secretKey": 5, "key": "0123456789abcdef", "iv": "0011223344556677"})", kAds),
         "protectedStore.secretKey", "must be a text"},
        {file(R"("protectedStore": {"secretKey": "", "key": "0123456789abcdef", "iv": "0011223344556677"})", kAds),
         "protectedStore.secretKey", "must not be empty"},
        {file(R"("protectedStore": {"secretKey": "s", "key": "0123456789abcdeg", "iv": "0011223344556677"})", kAds),
         "protectedStore.key", "must be 16 hexadecimal digits"},
        {file(R"("protectedStore": {"secretKey": "s", "key": "0123456789abcdef", "iv": "00112233"})", kAds),
         "protectedStore.iv", "must be 16 hexadecimal digits"},
        {file(R"("protectedStore": {"secretKey": "s", "key": "0101010101010101", "iv": "0011223344556677"})", kAds),
         "protectedStore.key", "is a weak DES key"},
        {std::string("{") + kStore + "}", "ads", "missing"},
        {file(kStore, R"("ads": [])"), "ads", "must be an object"},
        {file(kStore, R"("ads": {})"), "ads.interstitialId", "missing"},
        {file(kStore, R"("ads": {"interstitialId": 7})"), "ads.interstitialId", "must be a text"},
        {file(kStore, adsWith("appOpenId", "")), "ads.appOpenId", "missing"},
        {file(kStore, adsWith("videoGameId", "\"123456\"")), "ads.videoGameId", "must be 7 decimal digits"},
        {file(kStore, adsWith("videoGameId", "\"123456a\"")), "ads.videoGameId", "must be 7 decimal digits"},
        {file(kStore, adsWith("network", "\"paid\"")), "ads.network", "must be house or failing"},
        {file(kStore, kAds, R"("push": {"applicationId": "1234"})"), "push.applicationId",
         "must be a GUID of 36 characters"},
        {"{" + std::string(kStore) + ", " + kAds + ", " + kBoard + "}", "push", "missing"},
        {file(kStore, kAds, kPush, R"("leaderboard": {"leaderboardId": "board"})"), "leaderboard.playerName",
         "missing"},
        {file(kStore, std::string(kAds) + R"(, "dailyGift": {"useOnlineTime": 1, "timeServiceHost": "h"})"),
         "dailyGift.useOnlineTime", "must be true or false"},
        {file(kStore, std::string(kAds) + R"(, "dailyGift": {"useOnlineTime": true})"), "dailyGift.timeServiceHost",
         "missing"},
        {file(kStore, std::string(kAds) + R"(, "dailyGift": {"timeServiceHost": "http://h/x"})"),
         "dailyGift.timeServiceHost", "must be a host name"},
        {file(kStore, std::string(kAds) + R"(, "web": [])"), "web", "must be an object"},
    };
    // The upper limit is 2^30, and 1073741825 is one past it. The largest unsigned 64-bit number
    // would turn into -1 in a signed type, and 1.5 would become 1 if it were cut to a whole
    // number, so both must be refused before any conversion.
    for (const char* limit : {"0", "-1", "1.5", "\"1\"", "1073741825", "18446744073709551615"}) {
        cases.push_back({file(kStore, std::string(kAds) + R"(, "web": {"maxAnswerBytes": )" + limit + "}"),
                         "web.maxAnswerBytes", "must be a whole number from 1 to 1073741824"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // The file name is just a label for the messages, as the text is passed in directly.
            // The next line is reached only if nothing was thrown; an exception of another type
            // leaves the loop and fails the test.
            parseSettings(c.json, "content/settings.json");
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.file(), "content/settings.json");
            EXPECT_EQ(e.key(), c.key);
            // Only the start is compared, which leaves the program free to add detail after it,
            // such as the rest of the parser's message.
            EXPECT_EQ(e.problem().rfind(c.problem, 0), 0u) << e.problem();
            // With no key its part is left out along with its colon, so a whole-file fault reads
            // "content/settings.json: must be an object".
            const std::string written = e.file() + ": " + (e.key().empty() ? "" : e.key() + ": ") + e.problem();
            EXPECT_EQ(std::string(e.what()), written);
        }
    }
}

// A folder where the file should be opens but can't be read: the refusal says so, not "end of input".
TEST(SettingsLoader, FilesThatCannotBeReadNameTheFileAndTheCause) {
    // The temporary folder serves as a path that exists but is a directory. The causes are the
    // system's own error texts, and the messages are compared in full, with no key between the
    // path and the problem.
    const auto folder = std::filesystem::temp_directory_path();
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder, "Is a directory"},
        {folder / "lanerunner-no-such-settings.json", "No such file or directory"},
    };
    for (const auto& [path, cause] : cases) {
        try {
            loadSettings(path);
            ADD_FAILURE() << "loaded " << path;
        } catch (const SettingsError& e) {
            EXPECT_EQ(std::string(e.what()), path.string() + ": cannot be read: " + cause);
        }
    }
}

} // namespace
} // namespace lanerunner
