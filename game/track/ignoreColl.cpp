/*
 * Tests tag, shield and pause on every contact call, so an obstacle touched before SaveMe was set
 * still goes.
 */
#include "game/track/ignoreColl.h"

#include "engine/physics/Collider.h"
#include "game/ContentNames.h"
#include "game/run/GameControll.h"

namespace game {

void ignoreColl::onTriggerStay(engine::Collider& other) {
    if (!other.object().compareTag(Tags::Obstracles) || !GameControll::SaveMe || GameControll::pause) return;
    other.object().setActive(false);
}

} // namespace game
