#pragma once
// Preferences kept in memory only, for tests and tools that must not touch the disk.
#include "engine/storage/Preferences.h"

#include <map>

namespace engine {

class MemoryPreferences final : public Preferences {
public:
    std::optional<PreferenceValue> find(std::string_view name) const override;
    void set(std::string_view name, const PreferenceValue& value) override;
    bool hasKey(std::string_view name) const override;
    void deleteKey(std::string_view name) override;
    void deleteAll() override { entries_.clear(); }
    void commit(const std::vector<PreferenceChange>& changes) override;
    void save() override {}
    std::vector<PreferenceEntry> entries() const override;

private:
    std::map<std::string, PreferenceValue, std::less<>> entries_;
};

} // namespace engine
