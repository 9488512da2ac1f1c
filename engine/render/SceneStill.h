#pragma once
// Marks a full-screen panel that hides most of the 3D picture (the game-over screen): while an object
// with one is shown, the renderer draws a still of the 3D picture, taken when the panel first showed,
// instead of the scene, so the screen behind the panel costs one textured quad a frame, not the whole
// scene. The still is let go when the panel hides (or its scene goes) and taken again after a resize.
#include "engine/core/Component.h"

namespace engine {

class SceneStill : public Component {};

} // namespace engine
