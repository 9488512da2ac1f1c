/*
 * Makes and shapes sound one sample at a time, then cleans up whole buffers. Noise and Oscillator
 * supply raw signal, Filter and Echo colour it, and envelope sets loudness from time alone. The
 * objects with state move on one sample per call, so a sound needs its own set, stepped in order.
 * finish comes last, on the full buffer, and calls removeOffset itself.
 */
#include "Dsp.h"

#include <algorithm>

namespace synth {

namespace {

// Smooths a step at phase 0 of a cycle with `dt` phase per sample.
float polyBlep(float t, float dt) {
    // Only phases within dt of the wrap are corrected, so a dt of zero returns 0 without reaching
    // either division.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

} // namespace

Buffer silence(float seconds, int rate) {
    return Buffer(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f);
}

float Noise::next() {
    // The seed must not be zero: shifts and xor would keep it zero, giving a constant -1.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Oscillator::next(float hz, int rate, float pulseWidth) {
    // Capping dt at half a cycle lets the single subtraction below keep phase_ under 1.
    const float dt = std::clamp(hz / static_cast<float>(rate), 0.0f, 0.5f);
    float out = 0;
    switch (wave_) {
    case Wave::Sine: out = std::sin(2 * kPi * phase_); break;
    case Wave::Saw: out = 2 * phase_ - 1 - polyBlep(phase_, dt); break;
    case Wave::Square:
    case Wave::Triangle: {
        if (wave_ == Wave::Triangle) pulseWidth = 0.5f; // any other width would drift off centre
        float square = phase_ < pulseWidth ? 1.0f : -1.0f;
        square += polyBlep(phase_, dt);
        // Shifts the phase so the falling edge sits at 0: phase 0.1 with width 0.3 gives -0.2,
        // wrapped to 0.8.
        float fall = phase_ - pulseWidth;
        if (fall < 0) fall += 1;
        square -= polyBlep(fall, dt);
        if (wave_ == Wave::Square) {
            out = square;
        } else {
            // Leaky integration of the square gives a triangle without drift.
            triangle_ = dt * square * 4 + (1 - dt * 0.01f) * triangle_;
            out = triangle_;
        }
        break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    return out;
}

Filter::Out Filter::process(float in, float cutoffHz, float resonance, int rate) {
    // tan climbs without limit towards half the rate, so the cutoff stops at 0.45 of it, 19845 Hz
    // at 44100.
    const float nyquistSafe = std::min(cutoffHz, 0.45f * static_cast<float>(rate));
    const float g = std::tan(kPi * nyquistSafe / static_cast<float>(rate));
    const float k = 1.0f / std::max(resonance, 0.1f);
    const float a1 = 1 / (1 + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, in - k * v1 - v2};
}

float envelope(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-6.9f * (t - attack) / decay);
}

Echo::Echo(float seconds, float feedback, float mix, int rate)
    : line_(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f), feedback_(feedback), mix_(mix) {}

float Echo::process(float in) {
    // Read before writing: the slot still holds what went in line_.size() samples ago. With
    // feedback 0.35 and mix 0.5 the repeats return at 0.5, 0.175 and about 0.06.
    const float delayed = line_[at_];
    line_[at_] = in + delayed * feedback_;
    at_ = (at_ + 1) % line_.size();
    return in + delayed * mix_;
}

void removeOffset(Buffer& samples, int rate, bool looped) {
    const float keep = 1 - 2 * kPi * 20 / static_cast<float>(rate);
    float lastIn = 0;
    float lastOut = 0;
    auto pass = [&](bool write) {
        for (float& s : samples) {
            const float out = s - lastIn + keep * lastOut;
            lastIn = s;
            lastOut = out;
            if (write) s = out;
        }
    };
    // The dry run changes no sample but leaves lastIn and lastOut as they stand at the loop's end,
    // ready for the real pass.
    if (looped) pass(false);
    pass(true);
}

void finish(Buffer& samples, int rate, float peak, Ends ends) {
    // The offset goes first, since it would otherwise count towards the peak.
    removeOffset(samples, rate, ends == Ends::Looped);
    float highest = 0;
    for (float s : samples) highest = std::max(highest, std::abs(s));
    if (highest > 0) {
        for (float& s : samples) s *= peak / highest;
    }
    if (ends == Ends::Looped) return;
    const auto in = static_cast<size_t>(0.002f * static_cast<float>(rate));
    const auto out = static_cast<size_t>(0.01f * static_cast<float>(rate));
    for (size_t i = 0; i < in && i < samples.size(); ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out && i < samples.size(); ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
    }
}

} // namespace synth
