// The protected store's entries: their exact format, round trips and what a damaged entry reads as.
#include "game/run/ProtectedPrefs.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/run/ProtectedCodec.h"
#include "game/run/ProtectedStoreSettings.h"
#include "game/run/StorageKeys.h"
#include "tests/support/TestContent.h"

#include <clocale>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <set>
#include <sstream>

namespace {

using game::ProtectedCodec;
using game::ProtectedPrefs;

const game::ProtectedStoreSettings& buildSettings() {
    static const auto settings = testing_support::gameSettings().protectedStore;
    return settings;
}

constexpr const char* kDevice = "3d1219c7c4c5404aaa1f6d2a48adfda4";

class ProtectedPrefsTest : public ::testing::Test {
protected:
    // ProtectedPrefs is static and is bound here to this fixture's store. The destructor unbinds
    // it before the member store is destroyed, so no later test can reach a dead store.
    ProtectedPrefsTest() { ProtectedPrefs::configure(store, kDevice, buildSettings()); }
    ~ProtectedPrefsTest() override { ProtectedPrefs::unconfigure(); }

    // What the store holds under the key's stored name.
    std::optional<engine::PreferenceValue> entryOf(std::string_view key) const {
        // Looks past ProtectedPrefs into the store itself, so tests see the stored form and not
        // the decoded one.
        return store.find(ProtectedPrefs::codec()->md5(key));
    }
    std::string storedValueOf(std::string_view key) const {
        auto entry = entryOf(key);
        // A missing entry gives a text that fails the callers' checks: its angle brackets are not
        // Base64 and its 9 characters match no expected size. std::get throws for an entry that is
        // not text.
        return entry ? std::get<std::string>(*entry) : std::string("<missing>");
    }

    engine::MemoryPreferences store;
};

struct Vector {
    std::string key, device, text, name, value;
};

// Made by make-vectors.sh beside the file with md5sum, iconv and openssl from the build settings.
std::vector<Vector> recordedVectors() {
    std::ifstream in(std::string(LANERUNNER_FIXTURES_DIR) + "/storage/vectors.tsv");
    std::vector<Vector> vectors;
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream row(line);
        for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
        // Rows without five fields are dropped and a missing file gives an empty list, so the
        // caller has to check the count.
        if (fields.size() == 5) vectors.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
    }
    return vectors;
}

TEST(ProtectedCodec, MatchesVectorsOfAnIndependentTool) {
    const auto vectors = recordedVectors();
    ASSERT_GE(vectors.size(), 8u);
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.key + " / " + v.device + " / \"" + v.text + "\"");
        // The device identifier goes into the hashed names, so each vector needs its own codec.
        ProtectedCodec codec(buildSettings(), v.device);
        EXPECT_EQ(codec.md5(v.key), v.name);
        EXPECT_EQ(codec.encrypt(v.text), v.value);
        EXPECT_EQ(codec.decrypt(v.value), v.text);
    }
}

TEST(ProtectedCodec, NamesAreBoundToTheDeviceAndStableOnIt) {
    ProtectedCodec here(buildSettings(), kDevice);
    ProtectedCodec again(buildSettings(), kDevice);
    ProtectedCodec elsewhere(buildSettings(), "another-device");
    EXPECT_EQ(here.md5("Coins"), again.md5("Coins"));
    EXPECT_NE(here.md5("Coins"), elsewhere.md5("Coins"));
    EXPECT_NE(here.md5("Coins"), here.md5("coins"));
    // Stored names have one shape whatever the key: 32 lowercase hexadecimal digits, even for the
    // empty key or one beyond ASCII.
    for (const char* key : {"Coins", "", "a key with spaces", "Grüße"}) {
        const std::string name = here.md5(key);
        EXPECT_EQ(name.size(), 32u);
        EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
    }
}

TEST_F(ProtectedPrefsTest, IntegersRoundTripIncludingBothExtremes) {
    const std::int32_t values[] = {std::numeric_limits<std::int32_t>::min(), -1500, -1, 0, 1, 1500,
                                   std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t value : values) {
        ProtectedPrefs::SetInt("Coins", value);
        // The default 7 is not among the values, so a failed read cannot pass for a good one.
        // Integers are stored as their decimal text, which is what GetString returns below.
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins", 7), value);
        EXPECT_EQ(ProtectedPrefs::GetString("Coins"), std::to_string(value));
        EXPECT_EQ(storedValueOf("Coins").find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
    }
    ProtectedPrefs::SetInt("Coins", 1500);
    // In UTF-16 the four digits take 8 bytes, a whole DES block, and the padding then adds a
    // second block: 16 bytes, or 24 characters of Base64.
    EXPECT_EQ(storedValueOf("Coins").size(), 24u);
}

// Restores the process locale whatever the test does.
class ScopedLocale {
public:
    // setlocale returns a pointer whose text later calls may overwrite, so the name is copied into
    // a string. The C++ global locale is saved as well, since both are changed. std::locale(name)
    // throws for an unknown name, hence the setlocale check first.
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)), global_(std::locale()) {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
        if (active_) std::locale::global(std::locale(name));
    }
    ~ScopedLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        std::locale::global(global_);
    }
    bool active() const { return active_; }

private:
    std::string previous_;
    std::locale global_;
    bool active_ = false;
};

TEST_F(ProtectedPrefsTest, FloatsUseOneTextWhateverTheLocale) {
    struct Case {
        float value;
        const char* text;
    };
    // The texts carry at most seven significant digits and switch to an exponent for large and
    // very small values: 9999999 is written out, 1e7 becomes 1e+07 and 123456789 is rounded to
    // 1.234568e+08.
    const Case cases[] = {{1234.5f, "1234.5"}, {-0.001f, "-0.001"},          {3.14159265f, "3.141593"},
                          {1e7f, "1e+07"},     {9999999.f, "9999999"},       {1.5e-5f, "1.5e-05"},
                          {0.f, "0"},          {123456789.f, "1.234568e+08"}};
    ScopedLocale decimalComma("de_DE.UTF-8");
    ASSERT_TRUE(decimalComma.active()) << "the de_DE.UTF-8 locale is missing (tools/setup installs it)";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5"); // the locale really uses a decimal comma

    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ProtectedPrefs::SetFloat("HighScore", c.value);
        EXPECT_EQ(ProtectedPrefs::GetString("HighScore"), c.text);
        const float read = ProtectedPrefs::GetFloat("HighScore", -1);
        // Rounding to seven digits is off by at most half a unit in the seventh, which relative to
        // the value is 5e-7 at worst. For 0 the allowance is 0, so it must read back exactly.
        EXPECT_LE(std::fabs(read - c.value), std::fabs(c.value) * 5e-7f);
    }
    // Even while the locale uses a decimal comma, a comma in the stored text makes it no number,
    // and the default comes back.
    ProtectedPrefs::SetString("HighScore", "1,5");
    EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore", -1), -1);
}

TEST_F(ProtectedPrefsTest, TheEmptyTextIsAStoredEntry) {
    EXPECT_FALSE(ProtectedPrefs::HasKey("LastGiftDateTime"));
    ProtectedPrefs::SetString("LastGiftDateTime", "");
    EXPECT_TRUE(ProtectedPrefs::HasKey("LastGiftDateTime"));
    // The empty text still gets a full block of padding: 8 bytes, or 12 characters of Base64.
    EXPECT_EQ(storedValueOf("LastGiftDateTime").size(), 12u);
    EXPECT_EQ(ProtectedPrefs::GetString("LastGiftDateTime", "never"), "");
}

TEST_F(ProtectedPrefsTest, MissingKeysReadTheirDefaults) {
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins"), 0);
    EXPECT_EQ(ProtectedPrefs::GetFloat("HighScore"), 0.f);
    EXPECT_EQ(ProtectedPrefs::GetString("LastGiftDateTime"), "");
    EXPECT_EQ(ProtectedPrefs::GetInt("Coins", 12), 12);
    EXPECT_EQ(ProtectedPrefs::GetString("LastGiftDateTime", "none"), "none");
    EXPECT_FALSE(ProtectedPrefs::HasKey("Coins"));
}

TEST_F(ProtectedPrefsTest, LenientNumberTextsThatStillParse) {
    const ProtectedCodec& codec = *ProtectedPrefs::codec();
    struct Case {
        const char* text;
        std::int32_t asInt;
        float asFloat;
    };
    // White space around the number and a plus sign are accepted. For an int an exponent is
    // refused even when the value is whole, as 5e2 is, so the default -1 comes back.
    const Case cases[] = {{" 42\t", 42, 42.f}, {"+7", 7, 7.f}, {"-0", 0, -0.f}, {"5e2", -1, 500.f}, {"1.5", -1, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store.setString(codec.md5("k"), codec.encrypt(c.text));
        EXPECT_EQ(ProtectedPrefs::GetInt("k", -1), c.asInt);
        EXPECT_EQ(ProtectedPrefs::GetFloat("k", -1), c.asFloat);
    }
}

// Well padded cipher text of bytes our own writes never produce.
std::string rawEncrypted(std::vector<std::uint8_t> plain) {
    const auto& settings = buildSettings();
    // The padding is 1 to 8 bytes, each holding the count, and never 0: 3 bytes get five fives,
    // and 8 bytes get eight more eights.
    const std::size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    plain.insert(plain.end(), padding, static_cast<std::uint8_t>(padding));
    des_ctx cipher;
    des_set_key(&cipher, settings.key.data());
    // cbc_encrypt overwrites the vector it is given, so it works on a copy and the shared settings
    // stay as they are.
    auto iv = settings.iv;
    std::vector<std::uint8_t> out(plain.size());
    cbc_encrypt(&cipher, reinterpret_cast<nettle_cipher_func*>(des_encrypt), DES_BLOCK_SIZE, iv.data(), plain.size(),
                out.data(), plain.data());
    std::string text(BASE64_ENCODE_RAW_LENGTH(out.size()), '\0');
    base64_encode_raw(text.data(), out.size(), out.data());
    return text;
}

// Entries altered outside the game read as the default and stay exactly as they were.
TEST_F(ProtectedPrefsTest, TamperedEntriesReadAsTheDefaultAndStay) {
    const ProtectedCodec& codec = *ProtectedPrefs::codec();
    struct Case {
        const char* what;
        engine::PreferenceValue stored;
        // False for texts that are refused as an int but are good floats, such as 2147483648, one
        // past the largest int.
        bool notAFloat = true;
    };
    // Each row fails at a different step of reading. For instance, 12 bytes are not a multiple of
    // the 8-byte block, and 0xD800 opens a surrogate pair that nothing completes.
    const Case cases[] = {
        {"not Base64", std::string("not*base64!")},
        {"Base64 of 12 bytes", std::string("AAAAAAAAAAAAAAAA")},
        {"Base64 of nothing", std::string("")},
        {"bad padding", std::string("AAAAAAAAAAA=")},
        {"odd UTF-16 length", rawEncrypted({'1', 0, '5'})},
        {"unpaired surrogate", rawEncrypted({'1', 0, 0x00, 0xD8})},
        {"not a number", codec.encrypt("abc")},
        {"out of int range", codec.encrypt("2147483648"), false},
        {"a fraction for an int", codec.encrypt("1.5"), false},
        {"not a number as a float", codec.encrypt("nan")},
        {"infinite", codec.encrypt("-inf")},
        {"too large for a float", codec.encrypt("1e39")},
        {"not a text entry", std::int32_t{1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = codec.md5("Coins");
        store.set(name, c.stored);
        // HasKey asks whether the entry exists, not whether it can be read.
        EXPECT_TRUE(ProtectedPrefs::HasKey("Coins"));
        EXPECT_EQ(ProtectedPrefs::GetInt("Coins", -7), -7);
        if (c.notAFloat) {
            EXPECT_EQ(ProtectedPrefs::GetFloat("Coins", -7.5f), -7.5f);
        }
        // A text that decrypts but is no number, such as abc, is still good as a string; the
        // default is due where no text can be recovered.
        if (std::holds_alternative<std::int32_t>(c.stored) || !codec.decrypt(std::get<std::string>(c.stored))) {
            EXPECT_EQ(ProtectedPrefs::GetString("Coins", "default"), "default");
        }
        EXPECT_EQ(store.find(name), c.stored);
    }
}

TEST_F(ProtectedPrefsTest, DeleteOperationsReachTheStore) {
    ProtectedPrefs::SetInt("Coins", 5);
    ProtectedPrefs::SetInt("Potatos", 1);
    store.setInt("OVTHasShown", 1);
    ProtectedPrefs::DeleteKey("Coins");
    EXPECT_FALSE(ProtectedPrefs::HasKey("Coins"));
    EXPECT_TRUE(ProtectedPrefs::HasKey("Potatos"));
    ProtectedPrefs::DeleteAll();
    EXPECT_TRUE(store.entries().empty()); // plain entries too
    ProtectedPrefs::Save();
}

TEST(ProtectedPrefsUnbound, AUseBeforeConfigurationStopsTheProgram) {
    ProtectedPrefs::unconfigure();
    // The unary plus turns the lambdas into plain function pointers, giving the list one element
    // type.
    for (auto use : {+[] { ProtectedPrefs::SetInt("Coins", 100); }, +[] { ProtectedPrefs::GetInt("Coins", 3); },
                     +[] { ProtectedPrefs::HasKey("Coins"); }, +[] { ProtectedPrefs::Save(); }}) {
        EXPECT_DEATH(use(), "lanerunner: ProtectedPrefs used before it was configured");
    }
}

} // namespace

namespace {

// Two table entries with one text would share one stored entry and overwrite each other.
TEST(StorageKeys, EveryKeyOfTheTableIsDistinct) {
    std::set<std::string_view> names;
    // insert returns false in second when the name is already there, so a duplicate is named in
    // the failure.
    for (const game::StorageKey& key : game::storageKeyTable()) EXPECT_TRUE(names.insert(key.name).second) << key.name;
    EXPECT_EQ(game::StorageKeys::Character(15), "Character15");
}

} // namespace
