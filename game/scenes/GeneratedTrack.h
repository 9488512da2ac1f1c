#pragma once
// The run's generated track: the segment templates of the content folder made into the world's
// templates (once per world), and the Generation object that lays and recycles both chains.
namespace engine {
class World;
}

namespace game {

class Generation;
class SegmentLibrary;

// The track of the world's content (its segments); the run scene's track builder.
void buildGeneratedTrack(engine::World& world);
// The same from another library (which the world's templates keep a copy of).
Generation& buildTrackFrom(engine::World& world, const SegmentLibrary& library);

} // namespace game
