#include "game/run/ProtectedPrefs.h"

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
bool unboundReported = false;

engine::Log& stderrLog() {
    static engine::Log log;
    return log;
}

// The binding, or nothing after reporting (once) that the store was used unbound.
Binding* bound() {
    auto& b = binding();
    if (b) return &*b;
    if (!unboundReported) {
        unboundReported = true;
        (unboundLog ? *unboundLog : stderrLog())
            .error("ProtectedPrefs used before it was configured: reads give their defaults, writes are dropped");
    }
    return nullptr;
}

// The decrypted text under the key's stored name; nothing when missing or undecodable.
std::optional<std::string> readText(std::string_view key) {
    Binding* b = bound();
    if (!b) return std::nullopt;
    auto found = b->store.find(b->codec.md5(key));
    if (!found) return std::nullopt;
    // A non-text entry under a stored name reads as the empty text, which does not decode.
    const auto* value = std::get_if<std::string>(&*found);
    return b->codec.decrypt(value ? std::string_view(*value) : std::string_view());
}

void writeText(std::string_view key, std::string_view text) {
    if (Binding* b = bound()) b->store.setString(b->codec.md5(key), b->codec.encrypt(text));
}

} // namespace

void ProtectedPrefs::configure(engine::Preferences& store, std::string deviceId,
                               const ProtectedStoreSettings& settings) {
    binding().reset();
    binding().emplace(Binding{store, ProtectedCodec(settings, std::move(deviceId))});
    unboundLog = nullptr;
    unboundReported = false;
}

void ProtectedPrefs::unconfigure(engine::Log* log) {
    binding().reset();
    unboundLog = log;
    unboundReported = false;
}

bool ProtectedPrefs::configured() { return binding().has_value(); }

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
    return ValueText::parseInt(*text).value_or(defaultValue);
}

void ProtectedPrefs::SetFloat(std::string_view key, float value) { writeText(key, ValueText::formatFloat(value)); }

float ProtectedPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto text = readText(key);
    if (!text) return defaultValue;
    return ValueText::parseFloat(*text).value_or(defaultValue);
}

bool ProtectedPrefs::HasKey(std::string_view key) {
    Binding* b = bound();
    return b && b->store.hasKey(b->codec.md5(key));
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
    if (Binding* b = bound()) b->store.deleteKey(b->codec.md5(key));
}

void ProtectedPrefs::DeleteAll() {
    if (Binding* b = bound()) b->store.deleteAll();
}

void ProtectedPrefs::Save() {
    if (Binding* b = bound()) b->store.save();
}

} // namespace game
