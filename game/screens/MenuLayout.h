#pragma once
// Where the main panel's buttons stand, in one place although several screens add their own
// button to it: Play over a row of the three windows (Shop, Characters, Missions), a row of the
// three small ones under it (Language, Privacy, Leaders), and Settings and the sound switch as a
// pair under the gold and the best score. Rows are evenly spaced and apart, none overlaps another.
#include "game/look/UiParts.h"

namespace game::menuLayout {

using namespace ui::anchors;

inline constexpr ui::Place kPlay{kCentre, {0, -420}, {600, 210}};

inline constexpr glm::vec2 kWindowButton{320, 140};
inline constexpr float kWindowRowY = -640, kColumn = 350;
inline constexpr ui::Place kShop{kCentre, {-kColumn, kWindowRowY}, kWindowButton};
inline constexpr ui::Place kCharacters{kCentre, {0, kWindowRowY}, kWindowButton};
inline constexpr ui::Place kMissions{kCentre, {kColumn, kWindowRowY}, kWindowButton};

inline constexpr glm::vec2 kSmallButton{320, 100};
inline constexpr float kSmallRowY = 80; // from the bottom edge
inline constexpr ui::Place kLanguage{kBottom, {-kColumn, kSmallRowY}, kSmallButton};
inline constexpr ui::Place kPrivacy{kBottom, {0, kSmallRowY}, kSmallButton};
inline constexpr ui::Place kLeaders{kBottom, {kColumn, kSmallRowY}, kSmallButton};

inline constexpr glm::vec2 kPairButton{380, 110};
inline constexpr ui::Place kSettings{kTopLeft, {40, -200}, kPairButton};
inline constexpr ui::Place kSound{kTopRight, {-40, -200}, kPairButton};

} // namespace game::menuLayout
