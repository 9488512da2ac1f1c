#pragma once
// Makes the program's preferences store reachable from the world (world.system<PreferencesService>()),
// for the few plain entries the game keeps outside its protected store. Holds a reference: the
// store is opened before the world and outlives it.
#include "engine/core/System.h"
#include "engine/storage/Preferences.h"

namespace engine {

class PreferencesService : public System {
public:
    explicit PreferencesService(Preferences& preferences) : preferences_(preferences) {}
    Preferences& preferences() const { return preferences_; }

private:
    Preferences& preferences_;
};

} // namespace engine
