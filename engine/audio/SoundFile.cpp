/*
 * Reads a sound file whole into memory and measures WAV files with SDL, which needs no audio
 * device for it. Files that can't be read or measured throw.
 */
#include "engine/audio/SoundFile.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

double wavSeconds(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close the memory stream, on failure too.
    if (!SDL_LoadWAV_RW(memory, 1, &format, &samples, &length)) {
        throw std::runtime_error(path.string() + ": not a sound WAV file: " + SDL_GetError());
    }
    SDL_FreeWAV(samples);
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    if (frameBytes <= 0 || format.freq <= 0) throw std::runtime_error(path.string() + ": a WAV file without samples");
    return static_cast<double>(length) / frameBytes / format.freq;
}

} // namespace

SoundFile SoundFile::load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Some platforms let a directory be opened as a stream, so that is asked separately.
    if (!in || std::filesystem::is_directory(path)) throw std::runtime_error(path.string() + ": cannot be read");
    SoundFile file;
    file.path = path;
    file.name = path.stem().string();
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which would turn into a huge size without the lower limit of 0.
    file.bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
    // Also catches a read that ended short of the measured size.
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    const auto extension = path.extension();
    if (extension == ".wav" || extension == ".WAV") file.seconds = wavSeconds(file.bytes, path);
    return file;
}

} // namespace engine
