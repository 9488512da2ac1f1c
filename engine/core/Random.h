#pragma once
// The engine's one random generator. Seeded from the command line or a test, it gives the same
// sequence on every machine (the distributions are our own, not the standard library's).
#include <cstdint>
#include <glm/vec3.hpp>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
    void setSeed(std::uint64_t seed) {
        generator_.seed(seed);
        seed_ = seed;
    }
    std::uint64_t seed() const { return seed_; }

    int range(int n);                              // 0 .. n-1; 0 when n <= 0
    int range(int minInclusive, int maxExclusive); // min when max <= min
    float value();                                 // 0 .. 1, both included
    float range(float minInclusive, float maxInclusive);
    glm::vec3 insideUnitSphere();

private:
    std::mt19937_64 generator_;
    std::uint64_t seed_ = 1;
};

} // namespace engine
