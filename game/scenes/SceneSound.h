#pragma once
// A scene's sound: the "AudiosManager" object with a group for every sound the game asks for (the
// clips of content/sounds), the looping background music as its gating source and, in the run
// scene, the three further sources the sound setting switches.
namespace engine {
class World;
}

namespace game {

class AudiosManager;

AudiosManager& buildSceneSound(engine::World& world, bool isMainMenu);

} // namespace game
