#pragma once
// The menu's screens and the components that drive them: the main panel (gold, best score, Play,
// Shop, Missions, the sound switch), the store window (four upgrades and spare lives), the daily
// gift's panel, the quit panel of the back key and the loading screen. Objects are named after the
// Menu and DailyGift fields that hold them, buttons after the operation they call where that is
// not a field.
namespace engine {
class SceneObject;
class SoundSource;
class World;
} // namespace engine

namespace game {

class Menu;

// `music` is the scene's sound source the sound switch mutes.
Menu& buildMenuScreens(engine::World& world, engine::SoundSource* music);

} // namespace game
