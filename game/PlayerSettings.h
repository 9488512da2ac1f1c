#pragma once
// The player's own settings, which are not the game's protected data: the music and effects
// volumes, fullscreen, vertical sync, reduced motion, the picture's quality and the key map. They live as plain entries
// of the preferences store ("settings.musicVolume", ...); the sound switch stays the protected "Mute". A missing or
// unusable entry (a volume out of range, a key that is no key, a key used twice or taken by the menus) reads as its
// default, and a key map is taken whole or not at all.
#include "engine/core/System.h"
#include "game/ActionMap.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {
class Preferences;
class World;
} // namespace engine

namespace game {

// How finely the 3D scene is drawn: a share of the window's size (the UI is always drawn whole), or
// Auto: the finest that keeps frames well inside the budget, chosen during play.
enum class Quality { Auto, High, Medium, Low };

struct PlayerSettings {
    float musicVolume = 1;   // 0 .. 1
    float effectsVolume = 1; // 0 .. 1
    bool fullscreen = false;
    bool vsync = false;         // off: the game's own pacing, 60 frames per second
    bool reducedMotion = false; // no camera shake, a gentler bend of the world
    Quality quality = Quality::Auto;
    KeyMap keys;
    bool operator==(const PlayerSettings&) const = default;

    // How much of the world's bend is left with reduced motion.
    static constexpr float kReducedBend = 0.35f;
    // The share of the window's width and height of each fixed quality; Auto chooses among them.
    static float renderScaleOf(Quality quality);
    // "auto", "high", "medium", "low", as the command line and the dump name them.
    static const char* nameOf(Quality quality);
    static std::optional<Quality> qualityNamed(std::string_view name);

    static PlayerSettings load(const engine::Preferences& preferences);
    // The quality stored in the player's data folder, read before the game opens its store (the
    // window is made first); Auto where none is stored.
    static Quality storedQuality(const std::filesystem::path& dataFolder);
    // The world's current settings (read once at start, changed by the settings screen); without
    // a PlayerSettingsHolder the world's store, else defaults.
    static PlayerSettings of(const engine::World& world);
    // Writes every entry and saves the store.
    void save(engine::Preferences& preferences) const;
    // Forgets every stored setting, so each reads as its default.
    static void forget(engine::Preferences& preferences);
    // Hands the volumes, the display choices and the key map to the world's systems.
    void apply(engine::World& world) const;
    // Hands a quality to the renderer (the command line's, for measuring, goes no further).
    static void applyQuality(Quality quality, engine::World& world);

    // Whether `keys` can be the key map: four different key names, none of them one the game
    // keeps for itself (the arrows, Enter, Space, Escape, Tab) or a controller's.
    static bool usableKeyMap(const KeyMap& keys);
};

// Keeps the settings as they stand, so scenes built during play do not read the store.
class PlayerSettingsHolder : public engine::System {
public:
    explicit PlayerSettingsHolder(PlayerSettings settings) : current(std::move(settings)) {}
    PlayerSettings current;
};

} // namespace game
