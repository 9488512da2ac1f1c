#pragma once
// An in-memory store that notes how the changes arrive (one by one, or in batches of how many) and
// can refuse every change, as a full disk does.
#include "engine/storage/MemoryPreferences.h"

#include <vector>

namespace testing_support {

class RecordingPreferences final : public engine::Preferences {
public:
    std::optional<engine::PreferenceValue> find(std::string_view name) const override { return memory.find(name); }
    void set(std::string_view name, const engine::PreferenceValue& value) override {
        refuseWhileAsked();
        ++singleChanges;
        memory.set(name, value);
    }
    bool hasKey(std::string_view name) const override { return memory.hasKey(name); }
    void deleteKey(std::string_view name) override {
        refuseWhileAsked();
        ++singleChanges;
        memory.deleteKey(name);
    }
    void deleteAll() override {
        refuseWhileAsked();
        memory.deleteAll();
    }
    void commit(const std::vector<engine::PreferenceChange>& changes) override {
        refuseWhileAsked();
        batches.push_back(changes.size());
        memory.commit(changes);
    }
    void save() override {}
    std::vector<engine::PreferenceEntry> entries() const override { return memory.entries(); }

    engine::MemoryPreferences memory;
    bool refusing = false;
    int singleChanges = 0;            // set and deleteKey calls
    std::vector<std::size_t> batches; // the size of each commit() taken

private:
    void refuseWhileAsked() const {
        if (refusing) throw engine::PreferencesWriteError("cannot write: the store refuses every change");
    }
};

} // namespace testing_support
