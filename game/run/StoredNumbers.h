#pragma once
// The limits of the numbers the game keeps and shows. A stored sum (gold, lives, item counters)
// stops at its type's limit instead of wrapping to a negative balance, and a distance is shown and
// kept within 0 .. kMostDistance, so the score labels always read as a number of at most eight
// digits, whatever a script or a hand-edited store put there.
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// The sum of a stored count and a change, held at the limits of a 32-bit count: 2147483600 + 100
// is 2147483647, not -2147483596.
constexpr std::int32_t clampedSum(std::int32_t stored, std::int64_t change) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // A change too large to add without overflow moves the sum to a limit anyway.
    if (change > high - low) change = high - low;
    if (change < low - high) change = low - high;
    const std::int64_t sum = stored + change;
    return static_cast<std::int32_t>(sum < low ? low : sum > high ? high : sum);
}

// The longest distance kept and shown, in metres; the score label then reads "99999990". A float
// holds every whole number up to it exactly. Days of running at top speed stay far below it.
inline constexpr float kMostDistance = 9'999'999.0f;

// `metres` within 0 .. kMostDistance; NaN counts as 0.
constexpr float saneDistance(float metres) {
    if (!(metres > 0)) return 0;
    return metres < kMostDistance ? metres : kMostDistance;
}

// A distance in whole metres as every score shows it, the labels and the leaderboard's points
// alike: within 0 .. kMostDistance, rounded to the nearest metre with halves up (123.5 is 124).
inline long shownMetres(float metres) { return std::lround(saneDistance(metres)); }

} // namespace game
