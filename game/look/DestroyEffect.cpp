/*
 * Asks the world once, at creation, to remove the object after `time`.
 */
#include "game/look/DestroyEffect.h"

#include "engine/core/World.h"

namespace game {

void DestroyEffect::onCreate() { world().destroy(object(), time); }

} // namespace game
