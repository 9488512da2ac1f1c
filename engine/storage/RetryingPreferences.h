#pragma once
// The store as the game uses it: a change the underlying store refuses (a full disk) is not
// dropped. It is kept in memory, read back from there, and tried again with the next change and
// when this object ends (the program's exit). The kept changes are written as one batch, so a
// batch refused once still lands whole or not at all. The first failure is logged once, with the file and
// the cause; a change still unwritten at the end is logged as lost. Never throws for a change.
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <map>
#include <optional>

namespace engine {

class RetryingPreferences final : public Preferences {
public:
    // `store` and `log` must outlive this object.
    RetryingPreferences(Preferences& store, Log& log) : store_(store), log_(log) {}
    ~RetryingPreferences() override;
    RetryingPreferences(const RetryingPreferences&) = delete;
    RetryingPreferences& operator=(const RetryingPreferences&) = delete;

    std::optional<PreferenceValue> find(std::string_view name) const override;
    void set(std::string_view name, const PreferenceValue& value) override;
    bool hasKey(std::string_view name) const override { return find(name).has_value(); }
    void deleteKey(std::string_view name) override;
    void deleteAll() override;
    void commit(const std::vector<PreferenceChange>& changes) override;
    void save() override;
    std::vector<PreferenceEntry> entries() const override;

    // Whether changes are waiting to be written.
    bool hasKeptChanges() const { return clearAll_ || !kept_.empty(); }
    // Tries the kept changes a last time (the end of the program). Those still unwritten are
    // logged as lost and dropped; false when there were any.
    bool finish();

private:
    // Tries the kept changes; true when none is left.
    bool writeKept();
    void reportFailure(const PreferencesWriteError& error);

    Preferences& store_;
    Log& log_;
    bool clearAll_ = false; // a deleteAll that comes before the kept entries
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> kept_; // nullopt: deleted
    std::string lastFailure_;                                                 // empty while writes succeed
};

} // namespace engine
