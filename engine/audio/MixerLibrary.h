#pragma once
// The sound mixer library, loaded when the audio device first opens rather than with the program.
// It brings some thirty further libraries (MIDI synthesis, codecs, sound servers) whose loading
// would otherwise sit on the path to the first frame and in the memory of runs that never play a
// sound. Loaded once and kept for the rest of the process, like the video system.
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerLibrary {
    // Null when the library or one of its functions can't be found; `why` then says which.
    static const MixerLibrary* load(std::string& why);
    // The library when load() has succeeded before, else null.
    static const MixerLibrary* loaded();

    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV_RW) loadWavRw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_SetPanning) setPanning;
};

} // namespace engine
