#pragma once
// The synthesiser's building blocks: oscillators, noise, envelopes, filters, echo and the final
// clean-up of a buffer. Everything is deterministic: the same program writes the same files.
#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

using Buffer = std::vector<float>;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr int kEffectRate = 44100;
inline constexpr int kMusicRate = 22050; // the loop is long; half the rate keeps the file small

// Frequency of a MIDI note number (69 = A4 = 440 Hz; 60 = middle C).
inline float noteHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

Buffer silence(float seconds, int rate);

// White noise in -1 .. 1 from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x1234567u) : state_(seed) {}
    float next();

private:
    std::uint32_t state_;
};

// A phase-accumulating oscillator. Square and saw edges are smoothed (polyBLEP) so high notes
// don't alias into a harsh buzz.
class Oscillator {
public:
    enum class Wave { Sine, Square, Saw, Triangle };
    explicit Oscillator(Wave wave) : wave_(wave) {}
    // pulseWidth: the square's share of the cycle spent high, 0.5 for a plain square (only the
    // square uses it).
    float next(float hz, int rate, float pulseWidth = 0.5f);

private:
    Wave wave_;
    float phase_ = 0;
    float triangle_ = -1; // the integrated square that makes the triangle; starts at its low point
};

// Two-pole state-variable filter (topology-preserving form: stable under fast cutoff sweeps).
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    // resonance: 0.5 gentle .. 5 ringing.
    Out process(float in, float cutoffHz, float resonance, int rate);

private:
    float ic1_ = 0, ic2_ = 0;
};

// Attack (linear) then exponential fall; `decay` is the time to fall to about 1/1000 (-60 dB).
float envelope(float t, float attack, float decay);

// Feedback delay: a few fading repeats, for a sense of space.
class Echo {
public:
    Echo(float seconds, float feedback, float mix, int rate);
    float process(float in);

private:
    std::vector<float> line_;
    size_t at_ = 0;
    float feedback_, mix_;
};

// Gentle saturation; keeps peaks round instead of clipped.
inline float saturate(float x) { return std::tanh(x); }

// Takes out the offset that pulse waves and saturation leave (a 20 Hz high-pass). A looped buffer
// is filtered as if it had already played once, so its end still meets its start.
void removeOffset(Buffer& samples, int rate, bool looped);

enum class Ends {
    Faded,  // a one-shot: faded in and out by a few milliseconds so it starts and ends without a click
    Looped, // a loop: left as it is, its end runs into its start
};

// The highest peak a finished sound is scaled to: -1 dB.
inline constexpr float kPeak = 0.89f;

// Takes out the offset, scales the buffer so its highest peak is `peak` and treats its ends.
void finish(Buffer& samples, int rate, float peak = kPeak, Ends ends = Ends::Faded);

} // namespace synth
