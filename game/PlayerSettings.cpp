/*
 * Moves the player's settings between the preferences store, a PlayerSettings value and the
 * running systems. Reading starts from the defaults and takes a stored entry only where it passes
 * its check, while writing stores the values as they are. Saving and applying are separate steps:
 * a change needs apply to be seen now and save to last until the next start. The picture's quality
 * can also be read straight from the data folder, before there is a store or a world.
 */
#include "game/PlayerSettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesService.h"
#include "engine/storage/SqlitePreferences.h"

#include <cmath>
#include <set>

namespace game {

namespace {

// These names are the stored form of the settings: renaming one makes the value a player saved
// under the old name read as the default.
constexpr std::string_view kMusicVolume = "settings.musicVolume";
constexpr std::string_view kEffectsVolume = "settings.effectsVolume";
constexpr std::string_view kFullscreen = "settings.fullscreen";
constexpr std::string_view kVsync = "settings.vsync";
constexpr std::string_view kReducedMotion = "settings.reducedMotion";
constexpr std::string_view kQuality = "settings.quality";
constexpr std::string_view kKeyLeft = "settings.keyLeft";
constexpr std::string_view kKeyRight = "settings.keyRight";
constexpr std::string_view kKeyUp = "settings.keyUp";
constexpr std::string_view kKeyDown = "settings.keyDown";

// Both ends of the range count as valid, so 0 (silence) is kept, while 1.5, a negative number or
// NaN gives the fallback.
float volumeOr(const engine::Preferences& preferences, std::string_view name, float fallback) {
    const float value = preferences.getFloat(name, fallback);
    return std::isfinite(value) && value >= 0 && value <= 1 ? value : fallback;
}

// Switches are stored as the integers 0 and 1; another number, such as 2, gives the fallback
// instead of counting as on.
bool switchOr(const engine::Preferences& preferences, std::string_view name, bool fallback) {
    const int value = preferences.getInt(name, fallback ? 1 : 0);
    return value == 0 || value == 1 ? value == 1 : fallback;
}

constexpr Quality kQualities[] = {Quality::Auto, Quality::High, Quality::Medium, Quality::Low};

// The enumerator's number is what is stored, so 2 reads as Medium and 4 gives the fallback. The
// check relies on Auto being 0 and Low the last; reordering Quality would change what stored
// numbers mean.
Quality qualityOr(const engine::Preferences& preferences, Quality fallback) {
    const int value = preferences.getInt(kQuality, static_cast<int>(fallback));
    return value >= 0 && value <= static_cast<int>(Quality::Low) ? static_cast<Quality>(value) : fallback;
}

} // namespace

// Applies the same range check as qualityOr, but needs only the folder, not an open Preferences.
Quality PlayerSettings::storedQuality(const std::filesystem::path& dataFolder) {
    const std::optional<std::int32_t> value = engine::SqlitePreferences::peekInt(dataFolder, kQuality);
    return value && *value >= 0 && *value <= static_cast<int>(Quality::Low) ? static_cast<Quality>(*value)
                                                                            : Quality::Auto;
}

// The share applies to width and height alike, so Medium at 0.75 draws a 1280x720 window at
// 960x540, about 56% of the pixels. Auto shares the 1.0 of High.
float PlayerSettings::renderScaleOf(Quality quality) {
    switch (quality) {
    case Quality::Medium: return 0.75f;
    case Quality::Low: return 0.5f;
    default: return 1.0f;
    }
}

const char* PlayerSettings::nameOf(Quality quality) {
    switch (quality) {
    case Quality::High: return "high";
    case Quality::Medium: return "medium";
    case Quality::Low: return "low";
    default: return "auto";
    }
}

// Compares with nameOf, so the spellings live in one place. The match is exact: "High" or an empty
// name gives nullopt.
std::optional<Quality> PlayerSettings::qualityNamed(std::string_view name) {
    for (Quality q : kQualities) {
        if (name == nameOf(q)) return q;
    }
    return std::nullopt;
}

void PlayerSettings::applyQuality(Quality quality, engine::World& world) {
    auto* renderer = world.system<engine::Renderer>();
    if (!renderer) return;
    if (quality != Quality::Auto) {
        // A fixed quality is set every time, whereas Auto below starts choosing only if the
        // renderer is not choosing already, so applying the settings again does not start the
        // choice over.
        renderer->setRenderScale(renderScaleOf(quality));
    } else if (!renderer->choosingRenderScale()) {
        renderer->chooseRenderScale(
            {renderScaleOf(Quality::High), renderScaleOf(Quality::Medium), renderScaleOf(Quality::Low)});
    }
}

// The four keys are judged together, and the first bad one refuses the whole map.
bool PlayerSettings::usableKeyMap(const KeyMap& keys) {
    std::set<std::string_view> seen;
    for (const std::string* key : {&keys.left, &keys.right, &keys.up, &keys.down}) {
        if (!engine::Input::isKeyName(*key) || engine::Gamepads::isPadKeyName(*key)) return false;
        // The set holds views into `keys`, which outlives it; insert reports false when an earlier
        // direction already has the same name.
        if (!seen.insert(*key).second) return false;
        // A key the menus or the arrows already use would mean two things at once.
        if (!ActionMap::actionsOf(*key, KeyMap{"", "", "", ""}).empty()) return false;
    }
    return true;
}

PlayerSettings PlayerSettings::load(const engine::Preferences& preferences) {
    PlayerSettings settings;
    settings.musicVolume = volumeOr(preferences, kMusicVolume, settings.musicVolume);
    settings.effectsVolume = volumeOr(preferences, kEffectsVolume, settings.effectsVolume);
    settings.fullscreen = switchOr(preferences, kFullscreen, settings.fullscreen);
    settings.vsync = switchOr(preferences, kVsync, settings.vsync);
    settings.reducedMotion = switchOr(preferences, kReducedMotion, settings.reducedMotion);
    settings.quality = qualityOr(preferences, settings.quality);
    // Each missing entry is filled with its default before the check, so a stored left key that
    // equals the default right key makes a duplicate, and all four defaults stay.
    const KeyMap stored{
        preferences.getString(kKeyLeft, settings.keys.left), preferences.getString(kKeyRight, settings.keys.right),
        preferences.getString(kKeyUp, settings.keys.up), preferences.getString(kKeyDown, settings.keys.down)};
    if (usableKeyMap(stored)) settings.keys = stored;
    return settings;
}

// Returns a copy, so changing the result alters neither the holder nor the store.
PlayerSettings PlayerSettings::of(const engine::World& world) {
    if (const auto* holder = world.system<PlayerSettingsHolder>()) return holder->current;
    const auto* service = world.system<engine::PreferencesService>();
    return service ? load(service->preferences()) : PlayerSettings{};
}

// Does not check the values or the key map; an unusable one is written as it is and turned down at
// the next load.
void PlayerSettings::save(engine::Preferences& preferences) const {
    preferences.setFloat(kMusicVolume, musicVolume);
    preferences.setFloat(kEffectsVolume, effectsVolume);
    preferences.setInt(kFullscreen, fullscreen ? 1 : 0);
    preferences.setInt(kVsync, vsync ? 1 : 0);
    preferences.setInt(kReducedMotion, reducedMotion ? 1 : 0);
    preferences.setInt(kQuality, static_cast<int>(quality));
    preferences.setString(kKeyLeft, keys.left);
    preferences.setString(kKeyRight, keys.right);
    preferences.setString(kKeyUp, keys.up);
    preferences.setString(kKeyDown, keys.down);
    preferences.save();
}

// A new setting's key must be added to this list as well as to load and save, or it would survive
// the reset. Settings already held or applied in a world stay as they are.
void PlayerSettings::forget(engine::Preferences& preferences) {
    for (std::string_view key : {kMusicVolume, kEffectsVolume, kFullscreen, kVsync, kReducedMotion, kQuality, kKeyLeft,
                                 kKeyRight, kKeyUp, kKeyDown})
        preferences.deleteKey(key);
    preferences.save();
}

// Each system is optional, so a world without sound or a display takes the rest. Reduced motion is
// not handed to a system here. The key map goes on unchecked, so usableKeyMap has to be asked
// beforehand.
void PlayerSettings::apply(engine::World& world) const {
    if (auto* audio = world.system<engine::Audio>()) {
        audio->setMusicVolume(musicVolume);
        audio->setEffectsVolume(effectsVolume);
    }
    if (auto* display = world.system<engine::Display>()) {
        display->setFullscreen(fullscreen);
        display->setPlayerVSync(vsync);
    }
    applyQuality(quality, world);
    if (auto* actions = world.system<ActionMap>()) actions->setKeyMap(keys);
}

} // namespace game
