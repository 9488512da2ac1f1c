/*
 * Keeps string, int and float entries as encrypted text, each under a digest of its key, in the
 * one store configure() bound. Reads go through readText(), which looks in the held-back changes
 * before the store and then decrypts. Writes and deletions go through change(), which queues them
 * while a transaction is open and otherwise hands them straight to the store. The outermost commit
 * sends the queue as one batch. configure() has to come first, as bound() stops the program
 * without it.
 */
#include "game/run/ProtectedPrefs.h"

#include "engine/core/Fault.h"
#include "game/run/ValueText.h"

#include <optional>
#include <vector>

namespace game {

namespace {

struct Binding {
    engine::Preferences& store;
    ProtectedCodec codec;
    int transactions = 0;                         // open transactions, nested
    std::vector<engine::PreferenceChange> held{}; // their changes, in order, under the stored names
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

// The entry under a stored name: the latest held-back change, else the store's.
std::optional<engine::PreferenceValue> find(Binding& b, const std::string& name) {
    // Newest first, so the last of several writes to one entry wins. A held-back deletion carries
    // no value and so reads as missing, even while the store still has the entry.
    for (auto change = b.held.rbegin(); change != b.held.rend(); ++change) {
        if (change->name == name) return change->value;
    }
    return b.store.find(name);
}

void change(Binding& b, std::string name, std::optional<engine::PreferenceValue> value) {
    if (b.transactions > 0) {
        b.held.push_back({std::move(name), std::move(value)});
    } else if (value) {
        b.store.set(name, *value);
    } else {
        b.store.deleteKey(name);
    }
}

// The decrypted text under the key's stored name; nothing when missing or undecodable.
std::optional<std::string> readText(std::string_view key) {
    Binding& b = bound();
    auto found = find(b, b.codec.md5(key));
    if (!found) return std::nullopt;
    // A non-text entry under a stored name reads as the empty text, which does not decode.
    const auto* value = std::get_if<std::string>(&*found);
    return b.codec.decrypt(value ? std::string_view(*value) : std::string_view());
}

void writeText(std::string_view key, std::string_view text) {
    Binding& b = bound();
    change(b, b.codec.md5(key), engine::PreferenceValue(b.codec.encrypt(text)));
}

} // namespace

void ProtectedPrefs::configure(engine::Preferences& store, std::string deviceId,
                               const ProtectedStoreSettings& settings) {
    // Held-back changes and the transaction count of the previous binding go with it.
    binding().reset();
    binding().emplace(Binding{store, ProtectedCodec(settings, std::move(deviceId))});
    unboundLog = nullptr;
}

void ProtectedPrefs::unconfigure(engine::Log* log) {
    binding().reset();
    unboundLog = log;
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
    // A text that decrypts but is no 32-bit number also gives the default.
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
    const std::string name = b.codec.md5(key);
    if (b.held.empty()) return b.store.hasKey(name);
    return find(b, name).has_value();
}

void ProtectedPrefs::DeleteKey(std::string_view key) {
    Binding& b = bound();
    change(b, b.codec.md5(key), std::nullopt);
}

void ProtectedPrefs::DeleteAll() {
    Binding& b = bound();
    // deleteAll() goes straight to the store, so dropping the transaction could not bring the
    // entries back.
    if (b.transactions > 0) LR_FAIL(unboundLog, "ProtectedPrefs::DeleteAll inside a transaction");
    b.store.deleteAll();
}

void ProtectedPrefs::Save() { bound().store.save(); }

std::size_t ProtectedPrefs::beginTransaction() {
    Binding& b = bound();
    ++b.transactions;
    // The queue's length marks where this transaction's changes begin: 0 for the outermost, 2 for
    // one opened after two writes.
    return b.held.size();
}

void ProtectedPrefs::commitTransaction(std::size_t start) {
    Binding& b = bound();
    // An inner commit only lowers the count; its changes stay queued, and are lost too if the
    // outer transaction is dropped.
    if (--b.transactions > 0) return;
    LR_ASSERT(start == 0, "the outermost transaction holds every change");
    std::vector<engine::PreferenceChange> batch = std::move(b.held);
    // Emptied before the store is called, so a commit that throws leaves no old changes for the
    // next transaction.
    b.held.clear();
    b.store.commit(batch);
}

void ProtectedPrefs::dropTransaction(std::size_t start) {
    Binding& b = bound();
    --b.transactions;
    // Cuts the queue back to the mark: with start 2 and three changes queued, the third goes and
    // the outer two stay.
    b.held.resize(start);
}

} // namespace game
