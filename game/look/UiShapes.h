#pragma once
// The shapes buttons, boxes and switches are drawn with: "Rounded" (a rounded box for sliced
// drawing), "Pill" (round ends), "ArrowLeft" and "ArrowRight". White with soft edges, so an
// image's colour paints them; drawn once, on first use. An unknown name gives none.
#include <memory>
#include <string>

namespace engine {
struct UiSprite;
} // namespace engine

namespace game::ui {

std::shared_ptr<engine::UiSprite> shapeSprite(const std::string& name);

} // namespace game::ui
