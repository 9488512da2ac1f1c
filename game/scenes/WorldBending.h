#pragma once
// The run's world-bending driver, wired to every curving material: those the scene's renderers use
// now and every one the blocks' palette makes later, so models added anywhere bend with the track.
// Build it after the rest of the scene.
namespace engine {
class World;
}

namespace game {

class ShaderSeting;

ShaderSeting& buildWorldBending(engine::World& world);

} // namespace game
