/*
 * Lays the first segments at creation, then moves the track forward by at most one segment per
 * chain and frame. Both chains go through recycle(), which drops the front and appends at the
 * back, so each list stays ordered by z and keeps its length.
 */
#include "game/track/Generation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <glm/geometric.hpp>

namespace game {

const std::string& Generation::templateOf(const engine::Transform& segment) { return segment.object().name(); }

void Generation::onCreate() {
    engine::SceneObject* player = world().findWithTag("Player");
    player_ = player;
    tPlayer = player ? &player->transform() : nullptr;
    if (tPlayer) tPlayer->setPosition(startPosition);

    for (int i = 0; i < 5; ++i) {
        newPosition.z = startPosition.z + buildLength * static_cast<float>(i);
        buildings.push_back(&create(randomOf(buildPrefs), newPosition.z));
    }
    for (int i = 0; i < 4; ++i) {
        newPositionOb.z = startPosition.z + obstracleLength * static_cast<float>(i);
        obstracles.push_back(&create(i < 2 ? floorPref : randomOf(obstraclePrefs), newPositionOb.z));
    }
    showOldestApron();
}

void Generation::onFrame() {
    // Guards tPlayer, a raw pointer that recycle() dereferences.
    if (!player_) return;
    recycle(buildings, buildPrefs, buildLength, 2 * buildLength);
    // A replaced obstacle segment makes another one the oldest, whose apron must now be shown.
    if (recycle(obstracles, obstraclePrefs, obstracleLength, obstracleLength)) showOldestApron();
}

bool Generation::recycle(std::list<engine::Transform*>& chain, const std::vector<std::string>& prefs, float length,
                         float threshold) {
    engine::Transform* first = chain.front();
    // Straight-line distance: the lane and the flight height count too.
    if (glm::distance(tPlayer->position(), first->position()) <= threshold) return false;
    // Measured from the newest live segment, so the chain has no gaps: with the fourth obstacle
    // segment at -95000 + 50.55, the next goes to -95000 + 67.4.
    const float z = chain.back()->position().z + length;
    chain.pop_front();
    world().destroy(first->object());
    chain.push_back(&create(randomOf(prefs), z));
    return true;
}

void Generation::showOldestApron() {
    if (obstracles.empty()) return;
    if (engine::SceneObject* apron = obstracles.front()->object().findChild(kApron)) apron->setActive(true);
}

engine::Transform& Generation::create(const std::string& templateName, float z) {
    engine::SceneObject* segment = world().instantiate(templateName, {0, 0, z});
    segment->transform().setPosition({0, 0, z});
    return segment->transform();
}

const std::string& Generation::randomOf(const std::vector<std::string>& names) {
    // An empty list has no valid index, hence the need for at least one name in each.
    return names[static_cast<std::size_t>(random().range(static_cast<int>(names.size())))];
}

} // namespace game
