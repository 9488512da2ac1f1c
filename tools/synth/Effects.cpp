#include "Effects.h"

#include <algorithm>
#include <array>

namespace synth {

namespace {

constexpr int R = kEffectRate;

float timeOf(size_t i) { return static_cast<float>(i) / static_cast<float>(R); }

// Exponential glide from `from` to `to` over `seconds`, then holding `to`.
float glide(float t, float from, float to, float seconds) {
    const float u = std::clamp(t / seconds, 0.0f, 1.0f);
    return from * std::pow(to / from, u);
}

// A bell-like note: sine with a quieter inharmonic overtone, fast attack, ringing decay.
float bell(float t, float hz, float decay) {
    if (t < 0) return 0;
    const float env = envelope(t, 0.002f, decay);
    return env * (std::sin(2 * kPi * hz * t) +
                  0.35f * std::sin(2 * kPi * hz * 2.76f * t) * envelope(t, 0.001f, decay * 0.4f));
}

} // namespace

Buffer makeSwipe() {
    Buffer b = silence(0.30f, R);
    Noise noise(11);
    Filter band;
    Filter soften;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        // Up fast, back down slower: the air rushing past and away.
        const float cutoff = t < 0.1f ? glide(t, 500, 3500, 0.1f) : glide(t - 0.1f, 3500, 900, 0.2f);
        const float n = band.process(noise.next(), cutoff, 2.2f, R).band;
        const float env = t < 0.08f ? t / 0.08f : std::exp(-5.5f * (t - 0.08f) / 0.22f);
        b[i] = soften.process(n * env, 6000, 0.7f, R).low;
    }
    finish(b, R, 0.8f);
    return b;
}

Buffer makeJump() {
    Buffer b = silence(0.26f, R);
    Oscillator pulse(Oscillator::Wave::Square);
    Oscillator sub(Oscillator::Wave::Triangle);
    Filter tone;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float hz = glide(t, 280, 850, 0.16f);
        const float width = 0.2f + 0.3f * std::min(t / 0.2f, 1.0f); // thin to round as it rises
        const float s = 0.6f * pulse.next(hz, R, width) + 0.5f * sub.next(hz * 0.5f, R);
        b[i] = tone.process(s, 4500, 0.8f, R).low * envelope(t, 0.004f, 0.26f);
    }
    finish(b, R);
    return b;
}

Buffer makeHit() {
    Buffer b = silence(0.5f, R);
    Oscillator thud(Oscillator::Wave::Sine);
    Noise noise(23);
    Filter crunch;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float body = thud.next(glide(t, 160, 42, 0.18f), R) * envelope(t, 0.002f, 0.38f);
        const float grit =
            crunch.process(noise.next(), glide(t, 4000, 250, 0.2f), 1.2f, R).low * envelope(t, 0.001f, 0.22f);
        b[i] = saturate(2.2f * body + 1.6f * grit);
    }
    finish(b, R);
    return b;
}

Buffer makeZomb() {
    Buffer b = silence(0.95f, R);
    Oscillator voice(Oscillator::Wave::Saw);
    Oscillator wobble(Oscillator::Wave::Sine);
    Noise noise(37);
    Filter mouthLow;
    Filter mouthHigh;
    Filter breath;
    Filter dark;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float w = wobble.next(7.5f, R);
        const float hz = 78 + 10 * w + 15 * std::sin(2 * kPi * 0.9f * t); // an uneven, groaning pitch
        const float raw = voice.next(hz, R) + 0.3f * breath.process(noise.next(), 900, 0.7f, R).band;
        // Two formants opening from "uh" to "ah" give it a throat.
        const float open = std::min(t / 0.5f, 1.0f);
        const float f1 = mouthLow.process(raw, 450 + 300 * open, 4, R).band;
        const float f2 = mouthHigh.process(raw, 950 + 250 * open, 5, R).band;
        const float env = std::min(t / 0.12f, 1.0f) * std::min((0.95f - t) / 0.3f, 1.0f) * (0.8f + 0.2f * w);
        // Saturation first for grit, then the lowpass keeps it a growl rather than a buzz.
        b[i] = dark.process(saturate(2.5f * (f1 + 0.6f * f2 + 0.25f * raw)) * env, 2200, 0.7f, R).low;
    }
    finish(b, R);
    return b;
}

Buffer makeCoin() {
    Buffer b = silence(0.5f, R);
    Oscillator first(Oscillator::Wave::Square);
    Oscillator second(Oscillator::Wave::Square);
    Filter tone;
    const float b5 = noteHz(83);
    const float e6 = noteHz(88);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        float s = 0;
        if (t < 0.075f) s += 0.5f * first.next(b5, R, 0.5f) * envelope(t, 0.002f, 0.5f) + 0.5f * bell(t, b5, 0.2f);
        const float u = t - 0.07f;
        if (u >= 0) s += 0.5f * second.next(e6, R, 0.5f) * envelope(u, 0.002f, 0.42f) + 0.6f * bell(u, e6, 0.42f);
        b[i] = tone.process(s, 7000, 0.7f, R).low;
    }
    finish(b, R);
    return b;
}

Buffer makePower() {
    Buffer b = silence(0.75f, R);
    Oscillator lead(Oscillator::Wave::Square);
    Oscillator sweep(Oscillator::Wave::Saw);
    Filter tone;
    Echo echo(0.09f, 0.35f, 0.5f, R);
    const std::array<float, 7> notes = {60, 64, 67, 72, 76, 79, 84}; // C major, up two octaves
    const float step = 0.045f;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const auto n = std::min(static_cast<size_t>(t / step), notes.size() - 1);
        const float noteT = t - static_cast<float>(n) * step;
        const float vibrato = n == notes.size() - 1 ? 1 + 0.01f * std::sin(2 * kPi * 6 * noteT) : 1.0f;
        const float last = n == notes.size() - 1 ? envelope(noteT, 0.002f, 0.4f) : 1.0f;
        float s = 0.5f * lead.next(noteHz(notes[n]) * vibrato, R, 0.25f) * last;
        s += 0.2f * sweep.next(glide(t, 200, 1600, 0.35f), R) * envelope(t, 0.05f, 0.4f);
        const float cutoff = glide(t, 1500, 7000, 0.3f);
        b[i] = echo.process(tone.process(s, cutoff, 1.0f, R).low * envelope(t, 0.003f, 0.7f));
    }
    finish(b, R);
    return b;
}

Buffer makeItem() {
    Buffer b = silence(0.7f, R);
    Echo echo(0.07f, 0.4f, 0.45f, R);
    // A falling-then-rising run of high pentatonic pings, close enough to blur into a sparkle.
    const std::array<float, 8> notes = {96, 91, 93, 98, 100, 96, 103, 105};
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        float s = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            s += (k == notes.size() - 1 ? 0.8f : 0.5f) *
                 bell(t - 0.035f * static_cast<float>(k), noteHz(notes[k]), 0.25f);
        }
        b[i] = echo.process(s * envelope(t, 0.001f, 0.7f));
    }
    finish(b, R);
    return b;
}

Buffer makeLife() {
    Buffer b = silence(1.0f, R);
    struct Note {
        float start, length, pitch;
    };
    // Bouncy "da-da-da-DAA": G, C, E, then a held C major chord an octave up.
    const std::array<Note, 7> notes = {{{0.00f, 0.09f, 67},
                                        {0.10f, 0.09f, 72},
                                        {0.20f, 0.09f, 76},
                                        {0.30f, 0.60f, 84},
                                        {0.30f, 0.60f, 79},
                                        {0.30f, 0.60f, 76},
                                        {0.30f, 0.60f, 72}}};
    std::array<Oscillator, 7> square{Oscillator(Oscillator::Wave::Square),   Oscillator(Oscillator::Wave::Square),
                                     Oscillator(Oscillator::Wave::Square),   Oscillator(Oscillator::Wave::Square),
                                     Oscillator(Oscillator::Wave::Triangle), Oscillator(Oscillator::Wave::Triangle),
                                     Oscillator(Oscillator::Wave::Triangle)};
    Filter tone;
    Echo echo(0.12f, 0.25f, 0.3f, R);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        float s = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            const float u = t - notes[k].start;
            if (u < 0 || u > notes[k].length + 0.15f) continue;
            const float hold = u < notes[k].length ? 1.0f : std::exp(-(u - notes[k].length) / 0.04f);
            const float vibrato = 1 + 0.006f * std::sin(2 * kPi * 5.5f * u) * std::min(u / 0.2f, 1.0f);
            s += 0.3f * square[k].next(noteHz(notes[k].pitch) * vibrato, R, 0.3f) * envelope(u, 0.004f, 1.2f) * hold;
        }
        b[i] = echo.process(tone.process(s, 5000, 0.7f, R).low);
    }
    finish(b, R);
    return b;
}

Buffer makePush() {
    Buffer b = silence(0.28f, R);
    Oscillator body(Oscillator::Wave::Sine);
    Oscillator top(Oscillator::Wave::Triangle);
    Noise noise(53);
    Filter puff;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float hz = glide(t, 240, 130, 0.12f);
        const float s = body.next(hz, R) + 0.25f * top.next(hz * 2, R) +
                        0.3f * puff.process(noise.next(), 700, 0.7f, R).low * envelope(t, 0.005f, 0.08f);
        b[i] = s * envelope(t, 0.012f, 0.26f);
    }
    finish(b, R, 0.75f);
    return b;
}

Buffer makeCop() {
    Buffer b = silence(1.3f, R);
    Oscillator horn(Oscillator::Wave::Square);
    Oscillator horn2(Oscillator::Wave::Saw);
    Filter tone;
    const float high = 960;
    const float low = 720;
    const float half = 0.325f; // seconds per tone
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float inTone = std::fmod(t, half);
        const bool isHigh = static_cast<int>(t / half) % 2 == 0;
        const float from = isHigh ? low : high;
        const float to = isHigh ? high : low;
        const float hz = glide(inTone, from, to, 0.04f) * (1 + 0.008f * std::sin(2 * kPi * 7 * t));
        const float s = 0.5f * horn.next(hz, R, 0.4f) + 0.3f * horn2.next(hz * 1.003f, R);
        const float env = std::min(t / 0.03f, 1.0f) * std::min((1.3f - t) / 0.08f, 1.0f);
        b[i] = tone.process(s, 2600, 1.4f, R).low * env;
    }
    finish(b, R);
    return b;
}

Buffer makeClick() {
    Buffer b = silence(0.06f, R);
    Oscillator tick(Oscillator::Wave::Triangle);
    Noise noise(71);
    Filter snap;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        const float s =
            tick.next(glide(t, 1800, 1100, 0.03f), R) + 0.4f * snap.process(noise.next(), 3500, 0.8f, R).low;
        b[i] = s * envelope(t, 0.001f, 0.035f);
    }
    finish(b, R, 0.6f);
    return b;
}

Buffer makeBuy() {
    Buffer b = silence(0.55f, R);
    Oscillator lead(Oscillator::Wave::Square);
    const float notes[] = {noteHz(76), noteHz(83), noteHz(88)}; // a rising fifth and fourth
    Filter tone;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        float s = 0;
        for (int n = 0; n < 3; ++n) {
            const float u = t - 0.07f * static_cast<float>(n);
            if (u >= 0)
                s += 0.3f * lead.next(notes[n], R, 0.5f) * envelope(u, 0.003f, n == 2 ? 0.4f : 0.1f) +
                     0.4f * bell(u, notes[n], n == 2 ? 0.45f : 0.12f);
        }
        b[i] = tone.process(s, 6000, 0.7f, R).low;
    }
    finish(b, R, 0.8f);
    return b;
}

Buffer makeRefuse() {
    Buffer b = silence(0.32f, R);
    Oscillator buzz(Oscillator::Wave::Saw);
    Filter dull;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = timeOf(i);
        // Two short low buzzes, the second lower: "uh-uh".
        const float second = t - 0.16f;
        float s = 0;
        if (t < 0.14f) s += buzz.next(196, R) * envelope(t, 0.004f, 0.12f);
        if (second >= 0) s += buzz.next(147, R) * envelope(second, 0.004f, 0.14f);
        b[i] = dull.process(s, 900, 0.7f, R).low;
    }
    finish(b, R, 0.7f);
    return b;
}

} // namespace synth
