#pragma once
// The swipe the player made, as the runner acts on it. Screen y grows upwards: Jump is up, Duck down.
namespace game {

enum class SwipeDirection : int { Null = 0, Duck = 1, Jump = 2, Right = 3, Left = 4 };

} // namespace game
