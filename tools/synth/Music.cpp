/*
 * Renders the looping background music into one buffer. makeMusic() lets harmony, melody and drums
 * add themselves to a silent loop, then levels and saturates the mix. Notes are placed by add(),
 * which runs a Voice, a function from a note's time to a sample, and wraps whatever passes the
 * loop's end round to its start. A Voice owns its oscillators and filters and advances them on
 * each call, so every note needs a fresh one, played in order from time 0.
 */
#include "Music.h"

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>

namespace synth {

namespace {

constexpr int R = kMusicRate;
// At 120 beats per minute, for example, a beat lasts 0.5 s and a step 0.125 s.
constexpr float kStep = 60.0f / kMusicBeatsPerMinute / 4; // one sixteenth note, seconds
constexpr float kBar = 16 * kStep;
constexpr float kLoop = kMusicBars * kBar;

using Voice = std::function<float(float t)>; // a note's sound t seconds after it starts

// Adds a sound starting at `start` for `seconds`, wrapping what runs past the loop's end.
void add(Buffer& out, float start, float seconds, const Voice& voice, float gain) {
    const auto first = static_cast<size_t>(start * R);
    const auto count = static_cast<size_t>(seconds * R);
    // The modulo folds tails back: in a loop of 1000 samples, a sound of 20 starting at 990 puts
    // its last ten at 0 to 9. `out` must not be empty.
    for (size_t j = 0; j < count; ++j) out[(first + j) % out.size()] += gain * voice(static_cast<float>(j) / R);
}

// "C5", "F#4", "Bb3" -> MIDI note number.
float noteNumber(const std::string& name) {
    static const std::array<int, 7> semitone = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // Expects a capital A to G; the letter indexes the table of semitones above C directly, with
    // no range check.
    int n = semitone[static_cast<size_t>(name[0] - 'A')];
    size_t at = 1;
    if (name[at] == '#') ++n, ++at;
    if (name[at] == 'b') --n, ++at;
    // "F#4" is 5 + 1 + 12 * 5 = 66 and "Bb3" is 11 - 1 + 12 * 4 = 58. std::stoi throws if the
    // octave is missing.
    return static_cast<float>(n + 12 * (std::stoi(name.substr(at)) + 1));
}

struct Note {
    // Seconds from the loop's start, seconds held, and a MIDI note number.
    float start, length, pitch;
};

// Eighth-note tokens per bar: a note name starts a note, "-" holds the previous one, "." rests.
std::vector<Note> parseEighths(const std::vector<std::string>& bars) {
    std::vector<Note> notes;
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        std::istringstream tokens(bars[bar]);
        std::string token;
        // The slot advances for holds and rests too, so a bar needs eight tokens to fill its time;
        // a ninth would land in the next bar.
        for (int slot = 0; tokens >> token; ++slot) {
            const float start = static_cast<float>(bar) * kBar + static_cast<float>(slot) * 2 * kStep;
            if (token == "-") {
                // In "C5 - E5" the C5 grows to four sixteenths and E5 starts at the fourth. A hold
                // can continue a note from the bar before; one ahead of the first note is ignored.
                if (!notes.empty()) notes.back().length += 2 * kStep;
            } else if (token != ".") {
                notes.push_back({start, 2 * kStep, noteNumber(token)});
            }
        }
    }
    return notes;
}

Voice lead(float pitch, float length) {
    // The oscillators and filter are captured by value and the lambda is mutable, so the note
    // carries its own state from call to call.
    return [=, pulse = Oscillator(Oscillator::Wave::Square), saw = Oscillator(Oscillator::Wave::Saw),
            tone = Filter()](float t) mutable {
        // Vibrato waits 0.12 s and then grows over 0.15 s, so short notes stay steady.
        const float vibrato = 1 + 0.007f * std::sin(2 * kPi * 5.5f * t) * std::clamp((t - 0.12f) / 0.15f, 0.0f, 1.0f);
        const float hz = noteHz(pitch) * vibrato;
        const float s = 0.6f * pulse.next(hz, R, 0.3f) + 0.35f * saw.next(hz * 1.004f, R);
        // The release starts 0.02 s before the note's end at exactly 1, so the level doesn't jump.
        // addMelody plays 0.2 s past the end, by when it is down to about 0.002.
        const float release = t < length - 0.02f ? 1.0f : std::exp(-(t - length + 0.02f) / 0.035f);
        const float env = std::min(t / 0.006f, 1.0f) * (0.75f + 0.25f * std::exp(-t / 0.08f)) * release;
        return tone.process(s, 3200, 0.8f, R).low * env;
    };
}

Voice bass(float pitch) {
    return [=, saw = Oscillator(Oscillator::Wave::Saw), sub = Oscillator(Oscillator::Wave::Sine),
            tone = Filter()](float t) mutable {
        const float hz = noteHz(pitch);
        const float cutoff = 250 + 1400 * std::exp(-t / 0.05f); // a plucked, rubbery attack
        // Only the saw goes through the closing filter; the sine keeps the low end steady.
        const float s = tone.process(saw.next(hz, R), cutoff, 1.6f, R).low + 0.5f * sub.next(hz, R);
        return s * envelope(t, 0.003f, 0.32f);
    };
}

Voice arp(float pitch) {
    return [=, osc = Oscillator(Oscillator::Wave::Square), tone = Filter()](float t) mutable {
        return tone.process(osc.next(noteHz(pitch), R, 0.125f), 2500, 0.7f, R).low * envelope(t, 0.002f, 0.12f);
    };
}

Voice kick() {
    return [=, osc = Oscillator(Oscillator::Wave::Sine)](float t) mutable {
        // The pitch drops from 158 Hz towards 48 Hz within a few hundredths of a second, which
        // gives the beat its punch.
        const float hz = 48 + 110 * std::exp(-t / 0.03f);
        return saturate(1.5f * osc.next(hz, R)) * envelope(t, 0.001f, 0.3f);
    };
}

// Rattling noise over a short drum tone; the seed decides the noise, so hits with different seeds
// differ slightly.
Voice snare(std::uint32_t seed) {
    return [=, noise = Noise(seed), band = Filter(), body = Oscillator(Oscillator::Wave::Triangle)](float t) mutable {
        const float rattle = band.process(noise.next(), 3500, 0.8f, R).band * envelope(t, 0.001f, 0.18f);
        return 1.3f * rattle + 0.6f * body.next(190 - 40 * std::min(t / 0.05f, 1.0f), R) * envelope(t, 0.001f, 0.09f);
    };
}

Voice hat(std::uint32_t seed, float decay) {
    return [=, noise = Noise(seed), filter = Filter()](float t) mutable {
        return filter.process(noise.next(), 7000, 0.9f, R).high * envelope(t, 0.0005f, decay);
    };
}

void addMelody(Buffer& out) {
    const std::vector<std::string> bars = {
        "C5 - E5 G5 A5 G5 E5 -",  // C
        "D5 - G5 B5 D6 - B5 -",   // G
        "C6 - B5 A5 E5 - A5 -",   // Am
        "A5 G5 F5 A5 C6 - - -",   // F
        "E6 - D6 C6 G5 - E5 G5",  // C
        "B5 - A5 G5 D5 - G5 -",   // G
        "A5 - C6 A5 F5 A5 C6 D6", // F
        "B5 - G5 - D6 - - B5",    // G, leading back to the top
    };
    // The melody gets a buffer of its own so that the echo doesn't repeat what `out` already
    // holds.
    Buffer dry(out.size(), 0.0f);
    for (const Note& n : parseEighths(bars)) add(dry, n.start, n.length + 0.2f, lead(n.pitch, n.length), 1);
    // A dotted-eighth echo, wrapped like everything else.
    const auto delay = static_cast<size_t>(3 * kStep * R);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t n = out.size();
        // Adding n before subtracting keeps the unsigned index from going below zero, and lets the
        // loop's first samples pick up echoes of its last notes.
        out[i] += 0.3f * (dry[i] + 0.3f * dry[(i + n - delay) % n] + 0.1f * dry[(i + n - 2 * delay) % n]);
    }
}

void addHarmony(Buffer& out) {
    // One chord per bar: roots for the bass, three chord tones for the arpeggio.
    struct Chord {
        const char* root;
        std::array<const char*, 3> tones;
    };
    // Raising kMusicBars needs more chords here: unfilled entries would be null names, which
    // noteNumber can't read.
    const std::array<Chord, kMusicBars> chords = {{{"C2", {"C4", "E4", "G4"}},
                                                   {"G2", {"D4", "G4", "B4"}},
                                                   {"A2", {"C4", "E4", "A4"}},
                                                   {"F2", {"C4", "F4", "A4"}},
                                                   {"C2", {"C4", "E4", "G4"}},
                                                   {"G2", {"D4", "G4", "B4"}},
                                                   {"F2", {"C4", "F4", "A4"}},
                                                   {"G2", {"D4", "G4", "B4"}}}};
    const std::array<int, 8> bassOctaves = {0, 0, 12, 0, 0, 12, 0, 12}; // octave-jumping eighths
    const std::array<int, 8> arpOrder = {0, 1, 2, 3, 2, 1, 2, 3};       // 3 is the root an octave up
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const float barStart = static_cast<float>(bar) * kBar;
        const float root = noteNumber(chords[bar].root);
        for (size_t e = 0; e < 8; ++e) {
            float pitch = root + static_cast<float>(bassOctaves[e]);
            // In the last bar, G2 (43) gives way to A2 (45) for two eighths and B2 (47) for two
            // more.
            if (bar == kMusicBars - 1 && e >= 4) pitch = root + static_cast<float>(e >= 6 ? 4 : 2); // walk up to C
            add(out, barStart + static_cast<float>(e) * 2 * kStep, 0.36f, bass(pitch), 0.42f);
        }
        for (size_t s = 0; s < 16; ++s) {
            const int which = arpOrder[s % 8];
            // Entry 3 takes the first listed tone an octave up: C5 over the C chord, D5 over G.
            const float pitch = which == 3 ? noteNumber(chords[bar].tones[0]) + 12
                                           : noteNumber(chords[bar].tones[static_cast<size_t>(which)]);
            add(out, barStart + static_cast<float>(s) * kStep, 0.14f, arp(pitch), s % 4 == 0 ? 0.12f : 0.08f);
        }
    }
}

void addDrums(Buffer& out) {
    // Counts up with each noise hit, so no two share a seed. An added hit shifts the seeds of
    // those after it.
    std::uint32_t seed = 100;
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const float barStart = static_cast<float>(bar) * kBar;
        const bool fill = bar == kMusicBars - 1;
        for (int s = 0; s < 16; ++s) {
            const float at = barStart + static_cast<float>(s) * kStep;
            // Kick on all four beats, plus a pickup on step 14 of every second bar.
            if (s % 4 == 0 || (s == 14 && bar % 2 == 1)) add(out, at, 0.35f, kick(), 0.9f);
            // Snare on the second and fourth beats; the last bar adds quieter hits on its final
            // three steps as a fill.
            if (s == 4 || s == 12 || (fill && s >= 13))
                add(out, at, 0.25f, snare(seed++), fill && s > 12 ? 0.35f : 0.45f);
            if (s % 4 == 2)
                add(out, at, 0.08f, hat(seed++, 0.07f), 0.16f);
            else if (s % 2 == 1)
                add(out, at, 0.05f, hat(seed++, 0.03f), 0.07f);
        }
        if (bar == 0 || bar == 4) add(out, barStart, 1.6f, hat(seed++, 1.4f), 0.12f); // a soft cymbal
    }
}

} // namespace

Buffer makeMusic() {
    Buffer out = silence(kLoop, R);
    addHarmony(out);
    addMelody(out);
    addDrums(out);
    // Level, then a little saturation to glue the parts; no fades: the loop's end runs into its start.
    finish(out, R, 1.0f, Ends::Looped);
    for (float& s : out) s = saturate(1.3f * s);
    finish(out, R, kPeak, Ends::Looped);
    return out;
}

} // namespace synth
