/*
 * Turns a segment library into world templates and a Generation object that refers to them through
 * the library's building, obstacle and floor entries.
 */
#include "game/scenes/GeneratedTrack.h"

#include "engine/core/World.h"
#include "game/content/GameContent.h"
#include "game/content/LoadedContent.h"
#include "game/scenes/SegmentBuilder.h"
#include "game/track/Generation.h"
#include "game/track/SegmentLibrary.h"

namespace game {

void buildGeneratedTrack(engine::World& world) { buildTrackFrom(world, contentOf(world).segments); }

Generation& buildTrackFrom(engine::World& world, const SegmentLibrary& library) {
    // The floor template stands for the whole set: if it exists, nothing is registered, even from
    // a different library.
    if (!world.hasTemplate(library.floor())) registerSegmentTemplates(world, library);
    auto& generation = world.createObject("Generation").addComponent<Generation>();
    generation.buildPrefs = library.buildings();
    generation.obstraclePrefs = library.obstacles();
    generation.floorPref = library.floor();
    return generation;
}

} // namespace game
