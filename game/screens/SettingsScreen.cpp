/*
 * Shows the player's settings and carries out each change from its buttons. Apart from the sound
 * switch, a change edits the PlayerSettings that settings() returns, then goes through store(),
 * which saves, applies and redraws. Sound lives in ProtectedPrefs instead and takes its own path
 * in SwitchSound. buildSettingsScreen lays out the panel and wires the captions that refresh()
 * fills.
 */
#include "game/screens/SettingsScreen.h"

#include "engine/core/Fault.h"
#include "engine/core/World.h"
#include "engine/storage/PreferencesService.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/run/ProtectedPrefs.h"
#include "game/run/StorageKeys.h"
#include "game/services/AudiosManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using namespace ui::anchors;
using namespace ui::palette;

// The stored value runs opposite to its key's name: nonzero means sound is on, and a player with
// nothing stored gets sound.
bool soundOn() { return ProtectedPrefs::GetInt(StorageKeys::Mute, 1) != 0; }

// Rounds because tenths are not exact in binary: a product just under 70 would be cut to 69 by the
// cast alone.
std::string percent(float volume) { return std::to_string(static_cast<int>(std::lround(volume * 100))) + "%"; }

// A stored 0.52 raised by 0.1 becomes 0.6, and 1.0 raised again stays at 1.0.
float stepped(float volume, float by) {
    // Whole steps, so ten presses always come back to where they started.
    return std::clamp(std::round((volume + by) * 10) / 10, 0.0f, 1.0f);
}

// Relies on the caption being the button's first child; a child put in front of it would break
// every row.
engine::TextLabel& captionOf(engine::Button& button) {
    return LR_PRESENT(button.object().children().front()->getComponent<engine::TextLabel>(), "a button's caption");
}

} // namespace

// NextKeys steps in this order and finds the current map by comparing whole maps. Editing an entry
// makes a saved copy of the old one unknown, and the next press then selects the first map.
std::array<KeyMap, SettingsScreen::kKeyMapCount> SettingsScreen::keyMaps() {
    return {KeyMap{"A", "D", "W", "S"}, KeyMap{"J", "L", "I", "K"}, KeyMap{"S", "F", "E", "D"}};
}

std::string SettingsScreen::keysText(const KeyMap& keys) {
    return keys.up + " " + keys.left + " " + keys.down + " " + keys.right + " + arrows";
}

void SettingsScreen::onCreate() {
    LR_WIRED(panel);
    refresh();
}

PlayerSettings& SettingsScreen::settings() {
    if (auto* holder = world().system<PlayerSettingsHolder>()) return holder->current;
    return own_; // a world without the holder (a small test world): kept for this screen only
}

void SettingsScreen::Open() {
    // Values may have changed since the panel was last shown, so the captions are redrawn before
    // it appears.
    refresh();
    panel->setActive(true);
    // The claim made here is given up in Close, so hiding the panel by other means would leave
    // back claimed by this screen.
    if (auto* actions = world().system<ActionMap>()) actions->claimBack(*this);
}

void SettingsScreen::Close() {
    panel->setActive(false);
    if (auto* actions = world().system<ActionMap>()) actions->releaseBack();
}

void SettingsScreen::onFrame() {
    const ActionMap* actions = world().system<ActionMap>();
    // This component sits on its own object beside the panel, not on it, so hiding the panel does
    // not disable it and the panel's state has to be checked here.
    if (actions && panel->activeSelf() && actions->backWentDownFor(*this)) Close();
}

void SettingsScreen::SwitchSound() {
    // Written before the audio manager and the soundChanged listener are told, so that anything
    // reading the setting in response finds the new value.
    ProtectedPrefs::SetInt(StorageKeys::Mute, soundOn() ? 0 : 1);
    if (AudiosManager::instance) AudiosManager::instance->applySoundSetting();
    if (soundChanged) soundChanged();
    refresh();
}

void SettingsScreen::changeMusic(float by) {
    settings().musicVolume = stepped(settings().musicVolume, by);
    store();
}

void SettingsScreen::changeEffects(float by) {
    settings().effectsVolume = stepped(settings().effectsVolume, by);
    store();
}

void SettingsScreen::SwitchWindow() {
    settings().fullscreen = !settings().fullscreen;
    store();
}

void SettingsScreen::SwitchVsync() {
    settings().vsync = !settings().vsync;
    store();
}

void SettingsScreen::SwitchMotion() {
    settings().reducedMotion = !settings().reducedMotion;
    store();
}

void SettingsScreen::NextKeys() {
    const auto maps = keyMaps();
    const auto at = std::find(maps.begin(), maps.end(), settings().keys);
    // The last map and an unknown one both lead to the first; the end test comes first because at
    // + 1 is not valid past the end.
    settings().keys = at == maps.end() || at + 1 == maps.end() ? maps.front() : *(at + 1);
    store();
}

void SettingsScreen::store() {
    // Without a preferences service the change still applies and shows, but is not saved.
    if (auto* service = world().system<engine::PreferencesService>()) settings().save(service->preferences());
    settings().apply(world());
    refresh();
}

void SettingsScreen::refresh() {
    const PlayerSettings& s = settings();
    // Unwired captions are skipped, so refresh can run before all of them are set. Worded captions
    // go through localize, while percentages need no translation and are shown plain.
    auto set = [](engine::TextLabel* label, engine::TextReference text) {
        if (label) ui::localize(*label, std::move(text));
    };
    auto number = [](engine::TextLabel* label, std::string text) {
        if (label) ui::showPlain(*label, std::move(text));
    };
    set(soundCaption, ui::key(soundOn() ? "settings.sound_on" : "settings.sound_off"));
    number(musicValue, percent(s.musicVolume));
    number(effectsValue, percent(s.effectsVolume));
    set(windowCaption, ui::key(s.fullscreen ? "settings.display_fullscreen" : "settings.display_window"));
    set(vsyncCaption, ui::key(s.vsync ? "settings.vsync_on" : "settings.vsync_off"));
    set(motionCaption, ui::key(s.reducedMotion ? "settings.motion_on" : "settings.motion_off"));
    set(keysCaption, ui::key("settings.keys", {s.keys.up, s.keys.left, s.keys.down, s.keys.right}));
}

SettingsScreen& buildSettingsScreen(engine::World& world, engine::SceneObject& canvas) {
    engine::SceneObject& shade = ui::overlay(world, "SettingsPanel", canvas, kDim);
    engine::SceneObject& box = ui::panel(world, "SettingsBox", shade, {kCentre, {0, 0}, {940, 1640}}, kPanel);
    // Placed on the canvas and not under the shade, which starts hidden and is switched off by
    // Close.
    auto& screen = world.createObject("SettingsScreen", &canvas).addComponent<SettingsScreen>();
    screen.panel = &shade;
    ui::label(world, "SettingsTitle", box, {kTop, {0, -50}, {860, 130}}, ui::key("settings.title"), 96);

    const glm::vec2 rowSize{760, 130};
    // The next row's top, moved down 165 each time: 130 of row and 35 of gap. Both helpers share
    // it by reference, so the order of the calls below is the order on screen.
    float y = -220;
    auto row = [&](std::string name, void (SettingsScreen::*operation)(), glm::vec4 color) -> engine::TextLabel* {
        // The operation is captured by value because the helper's parameters are gone by the time
        // the button is pressed. The blank caption is replaced by refresh.
        engine::Button& b = ui::button(world, name, box, {kTop, {0, y}, rowSize}, " ", color,
                                       [&screen, operation] { (screen.*operation)(); });
        y -= 165;
        return &captionOf(b);
    };
    auto volumeRow = [&](std::string name, engine::TextReference title, void (SettingsScreen::*down)(),
                         void (SettingsScreen::*up)()) -> engine::TextLabel* {
        // Positions are centres: the title starts at -380 (-210 - 170) and the "+" button ends at
        // 380 (315 + 65), matching the 760 width of the other rows.
        ui::label(world, name + "Title", box, {kTop, {-210, y}, {340, 130}}, std::move(title), 58, -1);
        ui::button(world, name + "Down", box, {kTop, {0, y}, {130, 130}}, "-", kBlue,
                   [&screen, down] { (screen.*down)(); });
        engine::TextLabel& value = ui::label(world, name + "Value", box, {kTop, {158, y}, {170, 130}}, "", 58);
        ui::button(world, name + "Up", box, {kTop, {315, y}, {130, 130}}, "+", kBlue,
                   [&screen, up] { (screen.*up)(); });
        y -= 165;
        return &value;
    };
    screen.soundCaption = row("SwitchSound", &SettingsScreen::SwitchSound, kBlue);
    screen.musicValue =
        volumeRow("Music", ui::key("settings.music"), &SettingsScreen::MusicDown, &SettingsScreen::MusicUp);
    screen.effectsValue =
        volumeRow("Effects", ui::key("settings.effects"), &SettingsScreen::EffectsDown, &SettingsScreen::EffectsUp);
    screen.windowCaption = row("SwitchWindow", &SettingsScreen::SwitchWindow, kBlue);
    screen.vsyncCaption = row("SwitchVsync", &SettingsScreen::SwitchVsync, kBlue);
    screen.motionCaption = row("SwitchMotion", &SettingsScreen::SwitchMotion, kBlue);
    ui::label(world, "KeysTitle", box, {kTop, {0, y + 10}, {760, 70}}, ui::key("settings.keys_title"), 50);
    y -= 70;
    screen.keysCaption = row("NextKeys", &SettingsScreen::NextKeys, kGrey);
    // Six rows from -220 and the keys' title and row bring y to -1445, so this button spans 1465
    // to 1605 of the box's 1640. One more row needs a taller box.
    ui::button(world, "CloseSettings", box, {kTop, {0, y - 20}, {520, 140}}, ui::key("settings.back"), kGreen,
               [&screen] { screen.Close(); });
    shade.setActive(false);
    return screen;
}

void buildSettingsButton(engine::World& world, engine::SceneObject& parent, SettingsScreen& screen,
                         const ui::Place& place) {
    // The button keeps a reference to the screen, which therefore has to live as long as the
    // button can be pressed.
    ui::button(world, "OpenSettings", parent, place, ui::key("settings.title"), kGrey, [&screen] { screen.Open(); });
}

} // namespace game
