/*
 * Checks how the protected store's secret, DES key and initial vector are read from JSON settings,
 * and how faults are reported. load reads a file, while parse takes the text itself plus the file
 * name to put into messages, so faults in the content are tested without a file on disk. A refusal
 * arrives as a std::runtime_error whose text starts with the file, followed by the place or the
 * cause. The ad settings loader is run on the same unreadable paths, because both loaders must
 * word the cause alike.
 */
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/AdSettings.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

using game::ProtectedStoreSettings;

TEST(ProtectedStoreSettings, TheBuildSettingsLoadAndOtherSettingsAreIgnored) {
    const auto settings = ProtectedStoreSettings::load(ProtectedStoreSettings::defaultFile());
    EXPECT_EQ(settings.secretKey.size(), 18u);

    const auto parsed = ProtectedStoreSettings::parse(
        R"({"ads": {"id": 5}, "protectedStore": {"secretKey": "s", "key": "0123456789ABCDEF",
            "iv": "0011223344556677", "later": true}})",
        "settings.json");
    EXPECT_EQ(parsed.secretKey, "s");
    // Sixteen hexadecimal digits become 8 bytes in the order written, so the first pair 01 is byte
    // 0 and the last pair EF is byte 7. Upper and lower case are both accepted.
    EXPECT_EQ(parsed.key[0], 0x01);
    EXPECT_EQ(parsed.key[7], 0xef);
    EXPECT_EQ(parsed.iv[7], 0x77);
}

TEST(ProtectedStoreSettings, FaultsNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // In the first row the proper comma stands at column 19 of the second line and the stray one
    // at column 20, the place named. The last row shows that a key of valid digits can still be
    // refused, here as a weak DES key.
    const Case cases[] = {
        {"{\"protectedStore\": {\n  \"secretKey\": \"s\",,}}", "line 2, column 20"},
        {R"({"other": {}})", "protectedStore: missing"},
        {R"({"protectedStore": []})", "protectedStore: must be an object"},
        {R"({"protectedStore": {"key": "0123456789abcdef", "iv": "0011223344556677"}})",
         "protectedStore.secretKey: missing"},
        {R"({"protectedStore": {"secretKey": 5, "key": "0123456789abcdef", "iv": "0011223344556677"}})",
         "protectedStore.secretKey: must be a text"},
        {R"({"protectedStore": {"secretKey": "s", "key": "0123456789abcdeg", "iv": "0011223344556677"}})",
         "protectedStore.key: must be 16 hexadecimal digits"},
        {R"({"protectedStore": {"secretKey": "s", "key": "0123456789abcdef", "iv": "00112233"}})",
         "protectedStore.iv: must be 16 hexadecimal digits"},
        {R"({"protectedStore": {"secretKey": "s", "key": "0101010101010101", "iv": "0011223344556677"}})",
         "protectedStore.key: is a weak DES key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ProtectedStoreSettings::parse(c.json, "content/settings.json");
            // Reached just when parse returns without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("content/settings.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    EXPECT_THROW(ProtectedStoreSettings::load("/nonexistent/settings.json"), std::runtime_error);
}

// A folder where the file should be opens but can't be read: the refusal says so, not "end of input".
TEST(ProtectedStoreSettings, FilesThatCannotBeReadNameTheFileAndTheCause) {
    const auto folder = std::filesystem::temp_directory_path();
    const std::pair<std::filesystem::path, const char*> cases[] = {
        {folder, "Is a directory"},
        {folder / "lanerunner-no-such-settings.json", "No such file or directory"},
    };
    for (const auto& [file, cause] : cases) {
        // std::function gives the two lambdas one type, so both loaders can share the loop and its
        // exact message check.
        const std::function<void(const std::filesystem::path&)> loaders[] = {
            [](const std::filesystem::path& f) { ProtectedStoreSettings::load(f); },
            [](const std::filesystem::path& f) { game::loadAdSettings(f); },
        };
        for (const auto& load : loaders) {
            try {
                load(file);
                ADD_FAILURE() << "loaded " << file;
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), file.string() + ": cannot be read: " + cause);
            }
        }
    }
}

} // namespace
