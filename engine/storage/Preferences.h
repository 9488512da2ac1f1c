#pragma once
// The persistent preferences: a flat store of named int, float and text entries. Reads of a
// missing entry, or of an entry of another type, give the fallback. Single-threaded.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// A change the store could not make (a full disk, a read-only file): one line naming the file
// and the cause. The store holds what it held before the change.
class PreferencesWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PreferenceEntry {
    std::string name;
    PreferenceValue value;
};

// One change of a batch: the value to store under `name`, or nothing to delete the entry.
struct PreferenceChange {
    std::string name;
    std::optional<PreferenceValue> value;
};

class Preferences {
public:
    virtual ~Preferences() = default;

    // The entry under `name`, whatever its type.
    virtual std::optional<PreferenceValue> find(std::string_view name) const = 0;
    // Stores (replacing any earlier entry of any type). Durable once it returns, where the store is.
    // The changes (set, deleteKey, deleteAll, save) throw PreferencesWriteError when they fail.
    virtual void set(std::string_view name, const PreferenceValue& value) = 0;
    virtual bool hasKey(std::string_view name) const = 0;
    virtual void deleteKey(std::string_view name) = 0;
    virtual void deleteAll() = 0;
    // Makes the changes, in their order, as one: whatever stops the process, the store then holds
    // all of them or none. Durable once it returns, as set(); when it fails it throws
    // PreferencesWriteError and the store holds what it held before.
    virtual void commit(const std::vector<PreferenceChange>& changes) = 0;
    // Makes everything written so far durable on disk now (no-op in memory).
    virtual void save() = 0;
    // Every entry, sorted by name: for support tools, not for the game's frame loop.
    virtual std::vector<PreferenceEntry> entries() const = 0;

    void setInt(std::string_view name, std::int32_t value) { set(name, value); }
    void setFloat(std::string_view name, float value) { set(name, value); }
    void setString(std::string_view name, std::string_view value) { set(name, std::string(value)); }
    std::int32_t getInt(std::string_view name, std::int32_t fallback = 0) const;
    float getFloat(std::string_view name, float fallback = 0) const;
    std::string getString(std::string_view name, std::string_view fallback = {}) const;
};

} // namespace engine
