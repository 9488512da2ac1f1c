/*
 * Synthesises the sound effects sample by sample. A make function sets up its oscillators,
 * filters, noise and echo as locals, then passes effect() a lambda that turns a time into one
 * sample. effect() calls it in time order and finishes the buffer to a peak. The lambdas capture
 * those locals by reference and advance them on a call, so samples can't be skipped, repeated or
 * computed out of order. Fresh locals and fixed noise seeds make repeated calls give the same
 * sound.
 */
#include "Effects.h"

#include <algorithm>
#include <array>

namespace synth {

namespace {

constexpr int R = kEffectRate;

float timeOf(size_t i) { return static_cast<float>(i) / static_cast<float>(R); }

// Exponential glide from `from` to `to` over `seconds`, then holding `to`.
float glide(float t, float from, float to, float seconds) {
    // Clamped, so times before 0 give `from` and times past the end give `to`; `seconds` must be
    // above zero.
    const float u = std::clamp(t / seconds, 0.0f, 1.0f);
    // Equal times cover equal pitch ratios: halfway from 280 to 850 Hz is about 488, not 565. Both
    // ends must be non-zero and of the same sign.
    return from * std::pow(to / from, u);
}

// A bell-like note: sine with a quieter inharmonic overtone, fast attack, ringing decay.
float bell(float t, float hz, float decay) {
    // Callers pass the time since the note's own start, which is negative until it begins.
    if (t < 0) return 0;
    const float env = envelope(t, 0.002f, decay);
    // The phase comes straight from t, so no state is kept between calls; that only works while hz
    // stays constant during a note. The overtone dies in 0.4 of the decay, leaving a plain sine.
    return env * (std::sin(2 * kPi * hz * t) +
                  0.35f * std::sin(2 * kPi * hz * 2.76f * t) * envelope(t, 0.001f, decay * 0.4f));
}

// An effect `seconds` long: each sample is what `at` gives for the sample's time, in order, and the
// whole is then finished to `peak`.
template <typename Sample>
Buffer effect(float seconds, Sample at, float peak = kPeak) {
    Buffer b = silence(seconds, R);
    // Ascending order matters: `at` usually advances oscillators and filters by one sample per
    // call.
    for (size_t i = 0; i < b.size(); ++i) b[i] = at(timeOf(i));
    // The scaling to `peak` means that gains inside a lambda set the balance between its parts,
    // not the final loudness.
    finish(b, R, peak);
    return b;
}

} // namespace

// White noise through a moving band filter, shaped by an envelope and then softened by a fixed
// lowpass.
Buffer makeSwipe() {
    Noise noise(11);
    Filter band;
    Filter soften;
    return effect(
        0.30f,
        [&](float t) {
            // Up fast, back down slower: the air rushing past and away.
            const float cutoff = t < 0.1f ? glide(t, 500, 3500, 0.1f) : glide(t - 0.1f, 3500, 900, 0.2f);
            const float n = band.process(noise.next(), cutoff, 2.2f, R).band;
            // Linear rise for 0.08 s, then a fall that reaches exp(-5.5), about 0.004, at the
            // effect's end of 0.3 s.
            const float env = t < 0.08f ? t / 0.08f : std::exp(-5.5f * (t - 0.08f) / 0.22f);
            return soften.process(n * env, 6000, 0.7f, R).low;
        },
        0.8f);
}

// A pulse with a triangle an octave below it, both following one pitch glide.
Buffer makeJump() {
    Oscillator pulse(Oscillator::Wave::Square);
    Oscillator sub(Oscillator::Wave::Triangle);
    Filter tone;
    return effect(0.26f, [&](float t) {
        const float hz = glide(t, 280, 850, 0.16f);
        // The pulse width grows from 0.2 to 0.5 over 0.2 s; at 0.1 s it is 0.35.
        const float width = 0.2f + 0.3f * std::min(t / 0.2f, 1.0f); // thin to round as it rises
        const float s = 0.6f * pulse.next(hz, R, width) + 0.5f * sub.next(hz * 0.5f, R);
        return tone.process(s, 4500, 0.8f, R).low * envelope(t, 0.004f, 0.26f);
    });
}

Buffer makeHit() {
    Oscillator thud(Oscillator::Wave::Sine);
    Noise noise(23);
    Filter crunch;
    return effect(0.5f, [&](float t) {
        const float body = thud.next(glide(t, 160, 42, 0.18f), R) * envelope(t, 0.002f, 0.38f);
        const float grit =
            crunch.process(noise.next(), glide(t, 4000, 250, 0.2f), 1.2f, R).low * envelope(t, 0.001f, 0.22f);
        // Unlike a plain mix, the gains here shape the tone: tanh bends harder the further they
        // push the sum beyond 1.
        return saturate(2.2f * body + 1.6f * grit);
    });
}

Buffer makeZomb() {
    Oscillator voice(Oscillator::Wave::Saw);
    Oscillator wobble(Oscillator::Wave::Sine);
    Noise noise(37);
    Filter mouthLow;
    Filter mouthHigh;
    Filter breath;
    Filter dark;
    return effect(0.95f, [&](float t) {
        const float w = wobble.next(7.5f, R);
        // Stays between 53 and 103 Hz: 78, plus or minus 10 from the wobble and 15 from the slow
        // sine.
        const float hz = 78 + 10 * w + 15 * std::sin(2 * kPi * 0.9f * t); // an uneven, groaning pitch
        const float raw = voice.next(hz, R) + 0.3f * breath.process(noise.next(), 900, 0.7f, R).band;
        // Two formants opening from "uh" to "ah" give it a throat.
        const float open = std::min(t / 0.5f, 1.0f);
        // Both formants filter the same raw voice side by side, their centres sliding from 450 to
        // 750 Hz and from 950 to 1200 Hz.
        const float f1 = mouthLow.process(raw, 450 + 300 * open, 4, R).band;
        const float f2 = mouthHigh.process(raw, 950 + 250 * open, 5, R).band;
        // Rise, closing fade and a tremolo between 0.6 and 1. The 0.95 must match the length given
        // to effect(): past it the fade factor would turn negative and grow again.
        const float env = std::min(t / 0.12f, 1.0f) * std::min((0.95f - t) / 0.3f, 1.0f) * (0.8f + 0.2f * w);
        // Saturation first for grit, then the lowpass keeps it a growl rather than a buzz.
        return dark.process(saturate(2.5f * (f1 + 0.6f * f2 + 0.25f * raw)) * env, 2200, 0.7f, R).low;
    });
}

Buffer makeCoin() {
    Oscillator first(Oscillator::Wave::Square);
    Oscillator second(Oscillator::Wave::Square);
    Filter tone;
    const float b5 = noteHz(83);
    const float e6 = noteHz(88);
    return effect(0.5f, [&](float t) {
        float s = 0;
        // The first note runs to 0.075 s and the second starts at 0.07 s, so they overlap by 5 ms.
        // Each has its own oscillator to keep its phase.
        if (t < 0.075f) s += 0.5f * first.next(b5, R, 0.5f) * envelope(t, 0.002f, 0.5f) + 0.5f * bell(t, b5, 0.2f);
        const float u = t - 0.07f;
        if (u >= 0) s += 0.5f * second.next(e6, R, 0.5f) * envelope(u, 0.002f, 0.42f) + 0.6f * bell(u, e6, 0.42f);
        return tone.process(s, 7000, 0.7f, R).low;
    });
}

Buffer makePower() {
    Oscillator lead(Oscillator::Wave::Square);
    Oscillator sweep(Oscillator::Wave::Saw);
    Filter tone;
    Echo echo(0.09f, 0.35f, 0.5f, R);
    const std::array<float, 7> notes = {60, 64, 67, 72, 76, 79, 84}; // C major, up two octaves
    const float step = 0.045f;
    return effect(0.75f, [&](float t) {
        // Index of the current note, held at the last one: at 0.1 s it is 2 (note 67), 0.01 s into
        // its step. The last note starts at 0.27 s and gets the rest of the time, with vibrato and
        // a decay of its own.
        const auto n = std::min(static_cast<size_t>(t / step), notes.size() - 1);
        const float noteT = t - static_cast<float>(n) * step;
        const float vibrato = n == notes.size() - 1 ? 1 + 0.01f * std::sin(2 * kPi * 6 * noteT) : 1.0f;
        const float last = n == notes.size() - 1 ? envelope(noteT, 0.002f, 0.4f) : 1.0f;
        float s = 0.5f * lead.next(noteHz(notes[n]) * vibrato, R, 0.25f) * last;
        s += 0.2f * sweep.next(glide(t, 200, 1600, 0.35f), R) * envelope(t, 0.05f, 0.4f);
        const float cutoff = glide(t, 1500, 7000, 0.3f);
        // The echo comes after the envelope, so its repeats still sound while the direct notes
        // fade.
        return echo.process(tone.process(s, cutoff, 1.0f, R).low * envelope(t, 0.003f, 0.7f));
    });
}

Buffer makeItem() {
    Echo echo(0.07f, 0.4f, 0.45f, R);
    // A falling-then-rising run of high pentatonic pings, close enough to blur into a sparkle.
    const std::array<float, 8> notes = {96, 91, 93, 98, 100, 96, 103, 105};
    return effect(0.7f, [&](float t) {
        float s = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            // All eight pings are summed for each sample; bell() returns 0 for those yet to start.
            // They begin 0.035 s apart and decay over 0.25 s, so neighbours overlap. The last is
            // the loudest.
            s += (k == notes.size() - 1 ? 0.8f : 0.5f) *
                 bell(t - 0.035f * static_cast<float>(k), noteHz(notes[k]), 0.25f);
        }
        return echo.process(s * envelope(t, 0.001f, 0.7f));
    });
}

Buffer makeLife() {
    struct Note {
        // Start and length are in seconds, pitch is a MIDI note number.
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
    // One oscillator per note, matched by index, so chord notes sound together without sharing a
    // phase. Reordering the notes changes which get a square and which a triangle.
    std::array<Oscillator, 7> square{Oscillator(Oscillator::Wave::Square),   Oscillator(Oscillator::Wave::Square),
                                     Oscillator(Oscillator::Wave::Square),   Oscillator(Oscillator::Wave::Square),
                                     Oscillator(Oscillator::Wave::Triangle), Oscillator(Oscillator::Wave::Triangle),
                                     Oscillator(Oscillator::Wave::Triangle)};
    Filter tone;
    Echo echo(0.12f, 0.25f, 0.3f, R);
    return effect(1.0f, [&](float t) {
        float s = 0;
        for (size_t k = 0; k < notes.size(); ++k) {
            const float u = t - notes[k].start;
            // A note gets 0.15 s beyond its length for its release, which is down to about 0.02 by
            // then.
            if (u < 0 || u > notes[k].length + 0.15f) continue;
            const float hold = u < notes[k].length ? 1.0f : std::exp(-(u - notes[k].length) / 0.04f);
            const float vibrato = 1 + 0.006f * std::sin(2 * kPi * 5.5f * u) * std::min(u / 0.2f, 1.0f);
            s += 0.3f * square[k].next(noteHz(notes[k].pitch) * vibrato, R, 0.3f) * envelope(u, 0.004f, 1.2f) * hold;
        }
        return echo.process(tone.process(s, 5000, 0.7f, R).low);
    });
}

Buffer makePush() {
    Oscillator body(Oscillator::Wave::Sine);
    Oscillator top(Oscillator::Wave::Triangle);
    Noise noise(53);
    Filter puff;
    return effect(
        0.28f,
        [&](float t) {
            const float hz = glide(t, 240, 130, 0.12f);
            // The second oscillator runs an octave above the body; the noise puff colours only the
            // first 0.08 s.
            const float s = body.next(hz, R) + 0.25f * top.next(hz * 2, R) +
                            0.3f * puff.process(noise.next(), 700, 0.7f, R).low * envelope(t, 0.005f, 0.08f);
            return s * envelope(t, 0.012f, 0.26f);
        },
        0.75f);
}

Buffer makeCop() {
    Oscillator horn(Oscillator::Wave::Square);
    Oscillator horn2(Oscillator::Wave::Saw);
    Filter tone;
    const float high = 960;
    const float low = 720;
    const float half = 0.325f; // seconds per tone
    return effect(1.3f, [&](float t) {
        const float inTone = std::fmod(t, half);
        // The 1.3 s hold four tones: high, low, high, low. At 0.7 s the index is 2, so the tone is
        // high, and 0.05 s into it the 0.04 s slide from the low tone is over.
        const bool isHigh = static_cast<int>(t / half) % 2 == 0;
        const float from = isHigh ? low : high;
        const float to = isHigh ? high : low;
        const float hz = glide(inTone, from, to, 0.04f) * (1 + 0.008f * std::sin(2 * kPi * 7 * t));
        const float s = 0.5f * horn.next(hz, R, 0.4f) + 0.3f * horn2.next(hz * 1.003f, R);
        // The 1.3 repeats the effect's length so that the closing fade reaches zero at its end;
        // change both together.
        const float env = std::min(t / 0.03f, 1.0f) * std::min((1.3f - t) / 0.08f, 1.0f);
        return tone.process(s, 2600, 1.4f, R).low * env;
    });
}

Buffer makeClick() {
    Oscillator tick(Oscillator::Wave::Triangle);
    Noise noise(71);
    Filter snap;
    return effect(
        0.06f,
        [&](float t) {
            const float s =
                tick.next(glide(t, 1800, 1100, 0.03f), R) + 0.4f * snap.process(noise.next(), 3500, 0.8f, R).low;
            // The envelope has fallen to about 1/1000 soon after 0.035 s, well inside the 0.06 s
            // buffer.
            return s * envelope(t, 0.001f, 0.035f);
        },
        0.6f);
}

Buffer makeBuy() {
    Oscillator lead(Oscillator::Wave::Square);
    const float notes[] = {noteHz(76), noteHz(83), noteHz(88)}; // a rising fifth and fourth
    Filter tone;
    return effect(
        0.55f,
        [&](float t) {
            float s = 0;
            for (int n = 0; n < 3; ++n) {
                const float u = t - 0.07f * static_cast<float>(n);
                // The notes enter at 0, 0.07 and 0.14 s; the first two decay quickly and the third
                // rings on.
                if (u >= 0)
                    s += 0.3f * lead.next(notes[n], R, 0.5f) * envelope(u, 0.003f, n == 2 ? 0.4f : 0.1f) +
                         0.4f * bell(u, notes[n], n == 2 ? 0.45f : 0.12f);
            }
            return tone.process(s, 6000, 0.7f, R).low;
        },
        0.8f);
}

Buffer makeRefuse() {
    Oscillator buzz(Oscillator::Wave::Saw);
    Filter dull;
    return effect(
        0.32f,
        [&](float t) {
            // Two short low buzzes, the second lower: "uh-uh".
            const float second = t - 0.16f;
            float s = 0;
            // The first buzz stops at 0.14 s and the second starts at 0.16 s, so they never
            // overlap and one oscillator serves both.
            if (t < 0.14f) s += buzz.next(196, R) * envelope(t, 0.004f, 0.12f);
            if (second >= 0) s += buzz.next(147, R) * envelope(second, 0.004f, 0.14f);
            return dull.process(s, 900, 0.7f, R).low;
        },
        0.7f);
}

} // namespace synth
