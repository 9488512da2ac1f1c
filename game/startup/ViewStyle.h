#pragma once
// A style's colours on the plain views: the dialog's background and each button's face.
#include "game/startup/OVT_DialogStyle.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Overture {

void applyBackground(engine::Image* background, const OVT_DialogStyle* style);
void applyButton(engine::Button* button, const OVT_ImageSettings* settings);

} // namespace Overture
