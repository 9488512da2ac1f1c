/*
 * Finds the track generator in the world and turns its two segment lists into JSON arrays.
 */
#include "app/automation/TrackDump.h"

#include "engine/core/World.h"
#include "game/track/Generation.h"

namespace lanerunner {

namespace {

// Keeps the list's order; an empty list gives an empty array, not null.
nlohmann::json chain(const std::list<engine::Transform*>& segments) {
    nlohmann::json out = nlohmann::json::array();
    for (const engine::Transform* s : segments) {
        out.push_back({{"z", s->position().z}, {"template", game::Generation::templateOf(*s)}});
    }
    return out;
}

} // namespace

nlohmann::json describeTrack(engine::World& world) {
    const auto* generation = world.findComponent<game::Generation>(true);
    // The null pointer converts to a JSON null.
    if (!generation) return nullptr;
    return {{"buildings", chain(generation->buildings)}, {"obstacles", chain(generation->obstracles)}};
}

} // namespace lanerunner
