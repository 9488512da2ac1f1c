/*
 * Reads and writes game values through one process-wide binding of a preferences store and a
 * codec. A write formats the value as text, encrypts it and stores it under the key's digest; a
 * read goes the other way and falls back to the caller's default. Entries carry no type of their
 * own, since numbers are stored as text too. configure() has to come before any access to entries,
 * while configured() and codec() may be called at any time.
 */
#include "game/run/ProtectedPrefs.h"

#include "engine/core/Fault.h"
#include "game/run/ValueText.h"

#include <optional>

namespace game {

namespace {

struct Binding {
    engine::Preferences& store;
    ProtectedCodec codec;
};

std::optional<Binding>& binding() {
    static std::optional<Binding> bound;
    return bound;
}

engine::Log* unboundLog = nullptr;

// The binding. The program configures the store before anything runs, so a use without it is a
// programmer's mistake and stops the program.
Binding& bound() {
    auto& b = binding();
    if (!b) LR_FAIL(unboundLog, "ProtectedPrefs used before it was configured");
    return *b;
}

// The decrypted text under the key's stored name; nothing when missing or undecodable.
std::optional<std::string> readText(std::string_view key) {
    Binding& b = bound();
    auto found = b.store.find(b.codec.md5(key));
    // The getters can't tell a missing entry from an undecodable one: both come back as nothing
    // and give the default.
    if (!found) return std::nullopt;
    // A non-text entry under a stored name reads as the empty text, which does not decode.
    const auto* value = std::get_if<std::string>(&*found);
    return b.codec.decrypt(value ? std::string_view(*value) : std::string_view());
}

void writeText(std::string_view key, std::string_view text) {
    Binding& b = bound();
    b.store.setString(b.codec.md5(key), b.codec.encrypt(text));
}

} // namespace

void ProtectedPrefs::configure(engine::Preferences& store, std::string deviceId,
                               const ProtectedStoreSettings& settings) {
    // Binding holds a reference and so can't be assigned to; the old one is destroyed and a new
    // one built in its place.
    binding().reset();
    binding().emplace(Binding{store, ProtectedCodec(settings, std::move(deviceId))});
    unboundLog = nullptr;
}

void ProtectedPrefs::unconfigure(engine::Log* log) {
    binding().reset();
    unboundLog = log;
}

bool ProtectedPrefs::configured() { return binding().has_value(); }

// The pointer is good only until the next configure() or unconfigure(), which destroys the codec
// it points to.
const ProtectedCodec* ProtectedPrefs::codec() { return binding() ? &binding()->codec : nullptr; }

void ProtectedPrefs::SetString(std::string_view key, std::string_view value) { writeText(key, value); }

std::string ProtectedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto text = readText(key);
    return text ? std::move(*text) : std::string(defaultValue);
}

void ProtectedPrefs::SetInt(std::string_view key, std::int32_t value) { writeText(key, ValueText::formatInt(value)); }

std::int32_t ProtectedPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto text = readText(key);
    if (!text) return defaultValue;
    // There are two ways to the default: no readable text, or a text that parseInt does not
    // accept.
    return ValueText::parseInt(*text).value_or(defaultValue);
}

void ProtectedPrefs::SetFloat(std::string_view key, float value) { writeText(key, ValueText::formatFloat(value)); }

float ProtectedPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto text = readText(key);
    if (!text) return defaultValue;
    return ValueText::parseFloat(*text).value_or(defaultValue);
}

bool ProtectedPrefs::HasKey(std::string_view key) {
    Binding& b = bound();
    // Only the presence of the name is asked for, without decoding the value, so this can be true
    // for an entry whose getter still returns the default.
    return b.store.hasKey(b.codec.md5(key));
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
    Binding& b = bound();
    b.store.deleteKey(b.codec.md5(key));
}

void ProtectedPrefs::DeleteAll() { bound().store.deleteAll(); }

void ProtectedPrefs::Save() { bound().store.save(); }

} // namespace game
