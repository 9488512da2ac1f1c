#pragma once
// The player's settings, over the menu or the pause panel: the sound switch (the protected "Mute",
// so the sound rules of the menu and the run hold), the music and effects volumes, fullscreen or
// window, vertical sync, reduced motion, the picture's quality and the keys that steer. Every change is saved to the
// plain preferences at once and applied to the running game.
#include "engine/core/Component.h"
#include "game/PlayerSettings.h"
#include "game/look/UiParts.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class TextLabel;
class World;
} // namespace engine

namespace game {

class SettingsScreen : public engine::Component {
public:
    // The key maps the screen steps through, the usual one first.
    static constexpr int kKeyMapCount = 3;
    static std::array<KeyMap, kKeyMapCount> keyMaps();
    static constexpr float kVolumeStep = 0.1f;

    // --- wired in the scene ---
    engine::SceneObject* panel = nullptr;
    engine::TextLabel* soundCaption = nullptr;
    engine::TextLabel* musicValue = nullptr;
    engine::TextLabel* effectsValue = nullptr;
    engine::TextLabel* windowCaption = nullptr;
    engine::TextLabel* vsyncCaption = nullptr;
    engine::TextLabel* motionCaption = nullptr;
    engine::TextLabel* qualityCaption = nullptr;
    engine::TextLabel* keysCaption = nullptr;
    std::function<void()> soundChanged; // the menu's own sound buttons follow the switch

    void onCreate() override;
    // Back (Escape, B) closes the screen, and goes no further while it is open.
    void onFrame() override;

    // Bound to the screen's buttons.
    void Open();
    void Close();
    void SwitchSound();
    void MusicDown() { changeMusic(-kVolumeStep); }
    void MusicUp() { changeMusic(kVolumeStep); }
    void EffectsDown() { changeEffects(-kVolumeStep); }
    void EffectsUp() { changeEffects(kVolumeStep); }
    void SwitchWindow();
    void SwitchVsync();
    void SwitchMotion();
    void NextQuality(); // Auto, High, Medium, Low, Auto, ...
    void NextKeys();

    static std::string keysText(const KeyMap& keys);

private:
    PlayerSettings& settings();
    void changeMusic(float by);
    void changeEffects(float by);
    void store();
    void refresh();

    PlayerSettings own_;
};

// Builds the screen (hidden) under `canvas` and a button that opens it in `parent` at `place`.
SettingsScreen& buildSettingsScreen(engine::World& world, engine::SceneObject& canvas);
void buildSettingsButton(engine::World& world, engine::SceneObject& parent, SettingsScreen& screen,
                         const ui::Place& place);

} // namespace game
