/*
 * Turns a running time into a place within one pass of a clip, and that place into a channel value
 * between two keys.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode, std::vector<PartTrack> tracks)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode), tracks_(std::move(tracks)) {}

glm::vec3 AnimationClip::sampleKeys(const std::vector<VectorKey>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave time strictly between the first and last key, so next has a
    // predecessor and b.time is greater than a.time.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const VectorKey& k) { return t < k.time; });
    const VectorKey& b = *next;
    const VectorKey& a = *(next - 1);
    const float t = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * t;
}

float AnimationClip::passTime(float time, float length, WrapMode wrapMode) {
    if (length <= 0) return 0;
    switch (wrapMode) {
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::clamp(time, 0.0f, length);
    // fmod keeps the sign: with length 2, a time of -0.5 becomes 1.5.
    case WrapMode::Loop: {
        const float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    // With length 2, a time of 3 folds back to 1.
    case WrapMode::PingPong: {
        float t = std::fmod(std::abs(time), 2 * length);
        return t > length ? 2 * length - t : t;
    }
    }
    return 0;
}

} // namespace engine
