/*
 * Puts the interstitial's identifier from JSON text into GameControll::interstitialId, throwing a
 * runtime_error that starts with the file name when the text or the value is unusable.
 */
#include "game/run/AdSettings.h"

#include "engine/core/TextFile.h"
#include "game/run/GameControll.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

void loadAdSettings(const std::filesystem::path& file) { parseAdSettings(engine::readTextFile(file), file.string()); }

void parseAdSettings(std::string_view json, const std::string& fileName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(fileName + ": " + e.what());
    }
    const auto fail = [&](const std::string& problem) {
        throw std::runtime_error(fileName + ": ads.interstitialId: " + problem);
    };
    // fail throws, so each check guards the lookup after it; root is not const, and its operator[]
    // would insert a null for an absent key.
    if (!root.is_object() || !root.contains("ads") || !root["ads"].is_object()) fail("missing");
    const auto& ads = root["ads"];
    if (!ads.contains("interstitialId")) fail("missing");
    if (!ads["interstitialId"].is_string()) fail("must be a text");
    GameControll::interstitialId = ads["interstitialId"].get<std::string>();
}

} // namespace game
