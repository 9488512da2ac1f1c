#pragma once
// The colours of every screen and dialog, in one place: change a colour here and every screen
// that shows it follows. Faces of buttons first, then the grounds they stand on, then text.
#include <glm/vec4.hpp>

namespace game::ui::palette {

// Faces: what a button's colour says it does.
inline constexpr glm::vec4 kGreen{0.25f, 0.75f, 0.35f, 1};  // go on: play, accept, buy
inline constexpr glm::vec4 kBlue{0.2f, 0.5f, 0.9f, 1};      // open a window, a setting
inline constexpr glm::vec4 kOrange{0.93f, 0.45f, 0.16f, 1}; // the characters, the ad band, the gift
inline constexpr glm::vec4 kPurple{0.55f, 0.3f, 0.85f, 1};  // a video for gold
inline constexpr glm::vec4 kRed{0.85f, 0.25f, 0.2f, 1};     // leave, deny
inline constexpr glm::vec4 kGrey{0.45f, 0.47f, 0.52f, 1};   // back, close, the small buttons
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.15f, 1};    // gold, stars, filled bars
inline constexpr glm::vec4 kLife{0.95f, 0.55f, 0.25f, 1};   // the revive
inline constexpr glm::vec4 kOwnRow{0.85f, 0.62f, 0.12f, 1}; // the player's own row of a list

// Grounds.
inline constexpr glm::vec4 kBackground{0.1f, 0.13f, 0.22f, 1}; // a full window
inline constexpr glm::vec4 kBand{0.1f, 0.13f, 0.22f, 0.92f};   // a band over the 3D view
inline constexpr glm::vec4 kPanel{0.12f, 0.14f, 0.2f, 0.92f};  // a box over a dimmed screen
inline constexpr glm::vec4 kCell{0.18f, 0.22f, 0.34f, 1};      // a row or cell of a window
inline constexpr glm::vec4 kBarBack{0.08f, 0.1f, 0.16f, 1};    // the empty part of a bar
inline constexpr glm::vec4 kStarSlot{0.3f, 0.33f, 0.43f, 1};   // a star not earned
inline constexpr glm::vec4 kCard{0.98f, 0.95f, 0.86f, 1};      // a light card (reward, house ad)
inline constexpr glm::vec4 kPaper{0.97f, 0.97f, 0.95f, 1};     // a dialog's box
inline constexpr glm::vec4 kField{0.88f, 0.9f, 0.93f, 1};      // a list's closed field on paper
inline constexpr glm::vec4 kDim{0, 0, 0, 0.6f};                // the screen under a box
inline constexpr glm::vec4 kShade{0.02f, 0.03f, 0.06f, 0.8f};  // the screen under a question
inline constexpr glm::vec4 kScreen{0.04f, 0.05f, 0.09f, 1};    // a full-screen video
inline constexpr glm::vec4 kBackdrop{0.16f, 0.42f, 0.7f, 1};   // behind the startup questions
inline constexpr glm::vec4 kNone{0, 0, 0, 0};                  // nothing drawn

// Text.
inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kInk{0.12f, 0.13f, 0.18f, 1};      // on light grounds
inline constexpr glm::vec4 kLightInk{0.93f, 0.94f, 0.96f, 1}; // on dark faces of a dialog
inline constexpr glm::vec4 kCaption{0.7f, 0.74f, 0.82f, 1};   // a column's heading

// A text colour that reads on a face of this colour: dark ink on a light one, light on a dark one.
inline glm::vec4 inkOn(glm::vec4 color) {
    const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    return luminance > 0.5f ? kInk : kLightInk;
}

} // namespace game::ui::palette
