#pragma once
// Writes 16-bit mono PCM WAV files.
#include <filesystem>
#include <vector>

namespace synth {

// Samples in -1 .. 1 (clamped). Returns false when the file can't be written.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int rate);

} // namespace synth
