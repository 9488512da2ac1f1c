/*
 * Puts each change into the kept state first, then tries to push all of that state to the
 * underlying store, so a new change also retries older ones. Reads look at the kept changes, then
 * at a pending clear, and only then at the store, so callers see their changes even while writes
 * fail.
 */
#include "engine/storage/RetryingPreferences.h"

namespace engine {

RetryingPreferences::~RetryingPreferences() { finish(); }

bool RetryingPreferences::finish() {
    if (writeKept()) return true;
    // A pending clear counts as one change: three kept entries and a clear are reported as 4.
    log_.error("preferences: " + std::to_string(kept_.size() + (clearAll_ ? 1 : 0)) +
               " changes could not be written and are lost: " + lastFailure_);
    kept_.clear();
    clearAll_ = false;
    lastFailure_.clear();
    return false;
}

std::optional<PreferenceValue> RetryingPreferences::find(std::string_view name) const {
    if (auto it = kept_.find(name); it != kept_.end()) return it->second;
    // With a clear pending, whatever the store still holds counts as deleted.
    if (clearAll_) return std::nullopt;
    return store_.find(name);
}

void RetryingPreferences::set(std::string_view name, const PreferenceValue& value) {
    kept_.insert_or_assign(std::string(name), value);
    writeKept();
}

void RetryingPreferences::deleteKey(std::string_view name) {
    kept_.insert_or_assign(std::string(name), std::nullopt);
    writeKept();
}

void RetryingPreferences::deleteAll() {
    kept_.clear();
    clearAll_ = true;
    writeKept();
}

void RetryingPreferences::commit(const std::vector<PreferenceChange>& changes) {
    // One slot per name: setting a name and then deleting it leaves only the deletion to write.
    for (const PreferenceChange& change : changes) kept_.insert_or_assign(change.name, change.value);
    writeKept();
}

void RetryingPreferences::save() {
    if (!writeKept()) return;
    try {
        store_.save();
    } catch (const PreferencesWriteError& error) {
        reportFailure(error);
    }
}

std::vector<PreferenceEntry> RetryingPreferences::entries() const {
    std::map<std::string, PreferenceValue, std::less<>> merged;
    if (!clearAll_) {
        for (auto& entry : store_.entries()) merged.emplace(std::move(entry.name), std::move(entry.value));
    }
    for (const auto& [name, value] : kept_) {
        if (value) {
            merged.insert_or_assign(name, *value);
        } else {
            merged.erase(name);
        }
    }
    std::vector<PreferenceEntry> all;
    for (auto& [name, value] : merged) all.push_back({name, std::move(value)});
    return all;
}

// The clear goes first, because the kept entries were made after it. Its flag drops as soon as it
// succeeds, so a batch that then fails is retried without clearing again; the entries are
// forgotten only once the commit returns.
bool RetryingPreferences::writeKept() {
    try {
        if (clearAll_) {
            store_.deleteAll();
            clearAll_ = false;
        }
        if (!kept_.empty()) {
            std::vector<PreferenceChange> batch;
            batch.reserve(kept_.size());
            for (const auto& [name, value] : kept_) batch.push_back({name, value});
            store_.commit(batch);
            kept_.clear();
        }
    } catch (const PreferencesWriteError& error) {
        reportFailure(error);
        return false;
    }
    if (!lastFailure_.empty()) {
        log_.info("preferences: the kept changes are written now");
        lastFailure_.clear();
    }
    return true;
}

void RetryingPreferences::reportFailure(const PreferencesWriteError& error) {
    // Only the first failure of a run is logged; lastFailure_ stays set until a write succeeds or
    // finish() gives up.
    if (lastFailure_.empty()) {
        log_.error(std::string("preferences: ") + error.what() +
                   "; the change is kept and tried again with the next change and at exit");
    }
    lastFailure_ = error.what();
}

} // namespace engine
