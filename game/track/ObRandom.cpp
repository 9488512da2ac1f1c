#include "game/track/ObRandom.h"

#include "engine/core/World.h"
#include "game/runner/Controller.h"

#include <glm/geometric.hpp>

namespace game {

void ObRandom::onCreate() {
    engine::SceneObject* player = world().findWithTag("Player");
    player_ = player;
    tPlayer = player ? &player->transform() : nullptr;

    if (!coinLine.empty())
        coinLine[static_cast<std::size_t>(random().range(static_cast<int>(coinLine.size())))]->setActive(true);
    if (!powerUp.empty() && random().range(3) == 1) {
        powerUp[static_cast<std::size_t>(random().range(static_cast<int>(powerUp.size())))]->setActive(true);
    }
}

void ObRandom::onFrame() {
    if (!airCoin || !player_) return;
    // In this order, each test measuring afresh: shown beyond 28 while the runner is held at flight
    // height, hidden beyond 200, and hidden everywhere as soon as neither flight mode is on.
    if (distanceToPlayer() < kAirCoinsUntil && distanceToPlayer() > kAirCoinsFrom && Controller::coinIsVisible) {
        airCoin->setActive(true);
    }
    if (distanceToPlayer() > kAirCoinsUntil) airCoin->setActive(false);
    if (!Controller::iFly && !Controller::iPlane) airCoin->setActive(false);
}

float ObRandom::distanceToPlayer() const { return glm::distance(tPlayer->position(), transform().position()); }

} // namespace game
