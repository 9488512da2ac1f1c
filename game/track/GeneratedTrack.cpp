/*
 * Sets up a run's track: registers the segment templates with the world when needed, then creates
 * the Generation that lays them and hands it their names.
 */
#include "game/track/GeneratedTrack.h"

#include "engine/core/ContentFolder.h"
#include "engine/core/World.h"
#include "game/track/Generation.h"
#include "game/track/SegmentBuilder.h"
#include "game/track/SegmentLibrary.h"

namespace game {

void buildGeneratedTrack(engine::World& world) {
    const auto* content = world.system<engine::ContentFolder>();
    buildTrackFrom(world, SegmentLibrary::of(content ? content->root() : std::filesystem::path(".")));
}

Generation& buildTrackFrom(engine::World& world, const SegmentLibrary& library) {
    // The floor's template stands for the whole set: once it is registered, the rest are taken to
    // be too.
    if (!world.hasTemplate(library.floor())) registerSegmentTemplates(world, library);
    auto& generation = world.createObject("Generation").addComponent<Generation>();
    // Generation::onCreate draws from these lists, so they must be filled before it runs.
    generation.buildPrefs = library.buildings();
    generation.obstraclePrefs = library.obstacles();
    generation.floorPref = library.floor();
    return generation;
}

} // namespace game
