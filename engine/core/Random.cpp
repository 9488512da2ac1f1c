/*
 * Turns the raw 64-bit output of one generator into bounded integers, floats and points. Each draw
 * advances the shared sequence, so the order of calls shapes later results.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::range(int n) {
    if (n <= 0) return 0;
    // Rejection keeps every value equally likely.
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    // A multiple of n: for n = 10 the remainder is 5, so the top six raw values are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do v = generator_();
    while (v >= limit);
    return static_cast<int>(v % bound);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return minInclusive + range(maxExclusive - minInclusive);
}

float Random::value() {
    // 24 bits: every float step in 0..1, with 1 itself reachable.
    return static_cast<float>(generator_() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        // Braces fix the draw order as x, y, z, which keeps seeded results repeatable.
        glm::vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

} // namespace engine
