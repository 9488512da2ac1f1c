#pragma once
// Where on its parent a UI object is placed: the anchor, which is its pivot too ({0, 0} the
// bottom-left corner, {1, 1} the top-right one).
#include <glm/vec2.hpp>

namespace game::ui::anchors {

inline constexpr glm::vec2 kCentre{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kLeft{0, 0.5f}, kRight{1, 0.5f};
inline constexpr glm::vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};

} // namespace game::ui::anchors
