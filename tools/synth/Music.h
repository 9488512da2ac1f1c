#pragma once
// The background music: an 8-bar chase loop at 160 beats per minute (12 s) in C major, with bass,
// lead, arpeggio and drums. Notes that ring past the end are wrapped to the start, so the file
// loops without a seam. Mono at kMusicRate.
#include "Dsp.h"

namespace synth {

inline constexpr float kMusicBeatsPerMinute = 160;
inline constexpr int kMusicBars = 8;

Buffer makeMusic();

} // namespace synth
