#pragma once
// The rating star of the game-over screen: a white five-pointed star on a clear background, drawn
// once in code and tinted by the image colour.
#include <memory>

namespace engine {
struct UiSprite;
}

namespace game {

std::shared_ptr<engine::UiSprite> starSprite();

} // namespace game
