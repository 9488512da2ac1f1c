#pragma once
// Pictures of the pickups for the HUD, the popup and the item effect, drawn from their models on
// the CPU (a small depth-buffered rasteriser), so they exist in headless runs too and always match
// what is on the track: the model seen slightly from above and the side, lit from the upper left,
// with a dark outline so it reads on any background. Made once per kind and shared.
#include <glm/glm.hpp>

#include <memory>
#include <string_view>

namespace engine {
class Texture;
}

namespace game {

// The picture of a pickup kind (see PickupModels.h), 128 x 128 on a clear background; nullptr
// for an unknown kind.
std::shared_ptr<engine::Texture> pickupIcon(std::string_view kind);

// A timer bar picture: a rounded bar of that colour, lighter along its top, on a clear background.
std::shared_ptr<engine::Texture> timerBarPicture(const glm::vec4& color);

} // namespace game
