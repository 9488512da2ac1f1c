/*
 * Reads the protected store's settings from JSON and checks them before anything uses them. load()
 * reads the file and hands its text to parse(), which picks out one object and has the helpers
 * check each member. The first problem found throws a std::runtime_error that names the file, so a
 * caller never gets half-filled settings.
 */
#include "game/run/ProtectedStoreSettings.h"

#include "engine/core/TextFile.h"

#include <nettle/des.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

namespace {

// Being noreturn, it lets callers go straight on after a check, as member() does when it
// dereferences the iterator.
[[noreturn]] void fail(const std::string& fileName, const std::string& place, const std::string& problem) {
    throw std::runtime_error(fileName + ": " + place + ": " + problem);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The reference points into the parsed document, so it must not outlive it.
const nlohmann::json& member(const nlohmann::json& object, const char* name, const std::string& fileName) {
    auto it = object.find(name);
    if (it == object.end()) fail(fileName, std::string("protectedStore.") + name, "missing");
    if (!it->is_string()) fail(fileName, std::string("protectedStore.") + name, "must be a text");
    return *it;
}

std::array<std::uint8_t, 8> eightBytes(const nlohmann::json& object, const char* name, const std::string& fileName) {
    const auto& text = member(object, name, fileName).get_ref<const std::string&>();
    std::array<std::uint8_t, 8> bytes{};
    bool valid = text.size() == 16;
    // A wrong length skips the loop, so text is never indexed past its end, and a bad digit stops
    // it. The byte computed from a -1 is never returned, because fail() throws first.
    for (std::size_t i = 0; valid && i < 8; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        valid = high >= 0 && low >= 0;
        // The first digit is the high half: "1f" gives 1 * 16 + 15 = 31.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    if (!valid) fail(fileName, std::string("protectedStore.") + name, "must be 16 hexadecimal digits");
    return bytes;
}

} // namespace

std::filesystem::path ProtectedStoreSettings::defaultFile() {
    return std::filesystem::path(LANERUNNER_CONTENT_DIR) / "settings.json";
}

ProtectedStoreSettings ProtectedStoreSettings::load(const std::filesystem::path& file) {
    return parse(engine::readTextFile(file), file.string());
}

ProtectedStoreSettings ProtectedStoreSettings::parse(std::string_view json, const std::string& fileName) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& e) {
        // Rethrown so that a syntax error has the same type as the other failures and names the
        // file too.
        throw std::runtime_error(fileName + ": " + e.what());
    }
    // Other settings share the file; only our object is read.
    if (!root.is_object() || !root.contains("protectedStore")) fail(fileName, "protectedStore", "missing");
    // On a non-const object operator[] would insert a missing member as null, so the check above
    // has to come first.
    const auto& store = root["protectedStore"];
    if (!store.is_object()) fail(fileName, "protectedStore", "must be an object");

    ProtectedStoreSettings settings;
    settings.secretKey = member(store, "secretKey", fileName).get<std::string>();
    if (settings.secretKey.empty()) fail(fileName, "protectedStore.secretKey", "must not be empty");
    settings.key = eightBytes(store, "key", fileName);
    settings.iv = eightBytes(store, "iv", fileName);
    // The probe schedule is thrown away; only the result counts, as des_set_key returns 0 for a
    // weak key. ProtectedCodec ignores that result when it sets the same key, and relies on this
    // check.
    des_ctx probe;
    if (!des_set_key(&probe, settings.key.data())) fail(fileName, "protectedStore.key", "is a weak DES key");
    return settings;
}

} // namespace game
