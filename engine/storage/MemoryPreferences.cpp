/*
 * Keeps the entries in one ordered map that every call searches or edits directly; a batch is
 * replayed in order through the single-entry calls, so the last change to a name wins.
 */
#include "engine/storage/MemoryPreferences.h"

namespace engine {

std::optional<PreferenceValue> MemoryPreferences::find(std::string_view name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

void MemoryPreferences::set(std::string_view name, const PreferenceValue& value) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        // The key string is built only for a new name; the lookup above compares the view
        // directly, through the map's transparent comparator.
        entries_.emplace(std::string(name), value);
    } else {
        it->second = value;
    }
}

bool MemoryPreferences::hasKey(std::string_view name) const { return entries_.find(name) != entries_.end(); }

void MemoryPreferences::deleteKey(std::string_view name) {
    auto it = entries_.find(name);
    if (it != entries_.end()) entries_.erase(it);
}

void MemoryPreferences::commit(const std::vector<PreferenceChange>& changes) {
    for (const PreferenceChange& change : changes) {
        if (change.value) {
            set(change.name, *change.value);
        } else {
            deleteKey(change.name);
        }
    }
}

// The map iterates in key order, which gives the sorting by name that the interface promises.
std::vector<PreferenceEntry> MemoryPreferences::entries() const {
    std::vector<PreferenceEntry> all;
    all.reserve(entries_.size());
    for (const auto& [name, value] : entries_) all.push_back({name, value});
    return all;
}

} // namespace engine
