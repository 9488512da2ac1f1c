#include "game/look/Covering.h"

#include "engine/core/SceneObject.h"

namespace game {

void Covering::onEnable() {
    if (engine::SceneObject* under = covered.get(); under && under->activeSelf()) under->setActive(false);
}

void Covering::onDisable() {
    if (isDestroying()) return; // the scene is going: nothing to show again
    if (engine::SceneObject* under = covered.get(); under && !under->activeSelf()) under->setActive(true);
}

} // namespace game
