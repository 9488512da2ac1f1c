/*
 * Turns JSON text into checked settings structs, stopping at the first fault. Loading reads the
 * file and hands its text to the parser, which wraps each top-level object in a short-lived reader
 * and passes that to a function building one struct. The reader does the presence, type and range
 * checks; the functions add the rules of their own section. Readers borrow both the parsed tree
 * and the file name, so these must outlive them.
 */
#include "app/SettingsLoader.h"

#include "engine/core/TextFile.h"

#include <nettle/des.h>
#include <nlohmann/json.hpp>

namespace lanerunner {

namespace {

// One section of the file, read key by key; every fault names the key.
class Section {
public:
    // Keeps a pointer into `root` and a reference to `file`, copying neither. The name and file
    // are set first because `fail` uses them.
    Section(const nlohmann::json& root, std::string name, const std::string& file)
        : name_(std::move(name)), file_(file) {
        // Must come before the lookup below: `[]` on a const JSON object requires the key to
        // exist.
        if (!root.contains(name_)) fail("", "missing");
        object_ = &root[name_];
        if (!object_->is_object()) fail("", "must be an object");
    }

    // An empty `key` blames the section itself ("ads"), otherwise the two are joined
    // ("ads.network"). It never returns, so callers may use their iterator right after the check.
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const {
        throw SettingsError(file_, key.empty() ? name_ : name_ + "." + key, problem);
    }

    std::string text(const char* key) const {
        auto it = object_->find(key);
        if (it == object_->end()) fail(key, "missing");
        if (!it->is_string()) fail(key, "must be a text");
        return it->get<std::string>();
    }

    // Only an absent key gives the fallback; a present null or 0 is an error.
    bool flag(const char* key, bool fallback) const {
        auto it = object_->find(key);
        if (it == object_->end()) return fallback;
        if (!it->is_boolean()) fail(key, "must be true or false");
        return it->get<bool>();
    }

    // A whole number from `low` to `high`.
    std::uint64_t count(const char* key, std::uint64_t fallback, std::uint64_t low, std::uint64_t high) const {
        auto it = object_->find(key);
        if (it == object_->end()) return fallback;
        // The parser stores non-negative integers as unsigned, so -1, 5.0 and "5" all fail here
        // before any value is read.
        const bool inRange =
            it->is_number_unsigned() && it->get<std::uint64_t>() >= low && it->get<std::uint64_t>() <= high;
        if (!inRange) fail(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        return it->get<std::uint64_t>();
    }

    // Two digits make a byte, the high one first: "1F" gives 1 * 16 + 15 = 31.
    std::array<std::uint8_t, 8> eightBytes(const char* key) const {
        const std::string digits = text(key);
        std::array<std::uint8_t, 8> bytes{};
        bool valid = digits.size() == 16;
        for (std::size_t i = 0; valid && i < 8; ++i) {
            const int high = hexDigit(digits[2 * i]);
            const int low = hexDigit(digits[2 * i + 1]);
            valid = high >= 0 && low >= 0;
            // With a bad digit this byte is meaningless, but `valid` is then false and the array
            // is never returned.
            bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
        }
        if (!valid) fail(key, "must be 16 hexadecimal digits");
        return bytes;
    }

private:
    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    std::string name_;
    const std::string& file_;
    const nlohmann::json* object_ = nullptr;
};

game::ProtectedStoreSettings protectedStoreSection(const Section& section) {
    game::ProtectedStoreSettings settings;
    settings.secretKey = section.text("secretKey");
    if (settings.secretKey.empty()) section.fail("secretKey", "must not be empty");
    settings.key = section.eightBytes("key");
    settings.iv = section.eightBytes("iv");
    des_ctx probe;
    // Nettle returns 0 for a weak key. The context serves only this test and is dropped.
    if (!des_set_key(&probe, settings.key.data())) section.fail("key", "is a weak DES key");
    return settings;
}

game::AdSettings adSection(const Section& section) {
    game::AdSettings settings;
    settings.interstitialId = section.text("interstitialId");
    settings.appOpenId = section.text("appOpenId");
    settings.videoGameId = section.text("videoGameId");
    // Stays text, so leading zeros survive.
    const bool sevenDigits =
        settings.videoGameId.size() == 7 && settings.videoGameId.find_first_not_of("0123456789") == std::string::npos;
    if (!sevenDigits) section.fail("videoGameId", "must be 7 decimal digits");
    settings.network = section.text("network");
    if (settings.network != "house" && settings.network != "failing")
        section.fail("network", "must be house or failing");
    return settings;
}

game::PushSettings pushSection(const Section& section) {
    game::PushSettings settings{section.text("applicationId")};
    // 32 hexadecimal digits and four hyphens make 36.
    if (settings.applicationId.size() != 36) section.fail("applicationId", "must be a GUID of 36 characters");
    return settings;
}

game::LeaderboardSettings leaderboardSection(const Section& section) {
    return {section.text("leaderboardId"), section.text("playerName")};
}

game::TimeServiceSettings dailyGiftSection(const Section& section) {
    game::TimeServiceSettings settings;
    settings.useOnlineTime = section.flag("useOnlineTime", false);
    // Required whenever the section is present, even with the online time off.
    settings.timeServiceHost = section.text("timeServiceHost");
    // A host (and port) alone: the scheme and the path are the game's.
    if (settings.timeServiceHost.empty() || settings.timeServiceHost.find_first_of("/?#@ ") != std::string::npos)
        section.fail("timeServiceHost", "must be a host name");
    return settings;
}

game::WebSettings webSection(const Section& section) {
    // The struct's own default doubles as the fallback for an absent key.
    game::WebSettings settings;
    // Up to 1 GB: an answer is held in memory whole.
    settings.maxAnswerBytes = section.count("maxAnswerBytes", settings.maxAnswerBytes, 1, std::uint64_t{1} << 30);
    return settings;
}

} // namespace

// The base is initialised before the members, so the message is built from the arguments before
// they are moved from.
SettingsError::SettingsError(std::string file, std::string key, std::string problem)
    : std::runtime_error(file + ": " + (key.empty() ? "" : key + ": ") + problem), file_(std::move(file)),
      key_(std::move(key)), problem_(std::move(problem)) {}

std::filesystem::path settingsFileIn(const std::filesystem::path& contentFolder) {
    return contentFolder / "settings.json";
}

game::GameSettings loadSettings(const std::filesystem::path& file) {
    std::string text;
    try {
        text = engine::readTextFile(file);
    } catch (const std::runtime_error& e) {
        // "FILE: cannot be read: CAUSE", as one of ours.
        const std::string prefix = file.string() + ": ";
        std::string problem = e.what();
        // The error puts the file name in front itself; left in, it would appear twice.
        if (problem.starts_with(prefix)) problem.erase(0, prefix.size());
        throw SettingsError(file.string(), "", problem);
    }
    // Outside the `try` on purpose: SettingsError is a runtime_error too, and the handler would
    // catch it and lose its key.
    return parseSettings(text, file.string());
}

game::GameSettings parseSettings(std::string_view json, const std::string& fileName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) { // bad syntax, and numbers out of range too
        throw SettingsError(fileName, "", e.what());
    }
    if (!root.is_object()) throw SettingsError(fileName, "", "must be an object");
    game::GameSettings settings;
    // The order of the sections decides which fault is reported when several have one.
    settings.protectedStore = protectedStoreSection(Section(root, "protectedStore", fileName));
    settings.ads = adSection(Section(root, "ads", fileName));
    settings.push = pushSection(Section(root, "push", fileName));
    settings.leaderboard = leaderboardSection(Section(root, "leaderboard", fileName));
    // Optional: without it the online check is off.
    if (root.contains("dailyGift")) settings.dailyGift = dailyGiftSection(Section(root, "dailyGift", fileName));
    // Optional: without it an answer may bring 1 MB.
    if (root.contains("web")) settings.web = webSection(Section(root, "web", fileName));
    return settings;
}

} // namespace lanerunner
