/*
 * Opens the mixer library at run time and fills one table of function pointers shared by the whole
 * process. Once load has succeeded, later calls return the same table; after a failure the next
 * call tries again.
 */
#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

MixerLibrary library;
bool ready = false;

template <typename Function>
bool find(void* object, const char* name, Function& function, std::string& why) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(object, name));
    if (!function) why = std::string("the sound mixer library lacks ") + name;
    return function != nullptr;
}

} // namespace

const MixerLibrary* MixerLibrary::load(std::string& why) {
    if (ready) return &library;
    void* object = SDL_LoadObject(kLibraryName);
    if (!object) {
        why = std::string("cannot load the sound mixer library: ") + SDL_GetError();
        return nullptr;
    }
    MixerLibrary& l = library;
    // The chain stops at the first function that isn't found, so the message names that one.
    const bool complete =
        find(object, "Mix_Init", l.init, why) && find(object, "Mix_Quit", l.quit, why) &&
        find(object, "Mix_OpenAudio", l.openAudio, why) && find(object, "Mix_CloseAudio", l.closeAudio, why) &&
        find(object, "Mix_QuerySpec", l.querySpec, why) &&
        find(object, "Mix_AllocateChannels", l.allocateChannels, why) &&
        find(object, "Mix_LoadWAV_RW", l.loadWavRw, why) && find(object, "Mix_FreeChunk", l.freeChunk, why) &&
        find(object, "Mix_PlayChannelTimed", l.playChannelTimed, why) &&
        find(object, "Mix_HaltChannel", l.haltChannel, why) && find(object, "Mix_Playing", l.playing, why) &&
        find(object, "Mix_Volume", l.volume, why) && find(object, "Mix_SetPanning", l.setPanning, why);
    if (!complete) {
        // Pointers found before the missing one are no longer valid after this. ready is still
        // false, so neither load nor loaded hands out the half-filled table.
        SDL_UnloadObject(object);
        return nullptr;
    }
    ready = true; // the object stays loaded for the rest of the process
    return &library;
}

const MixerLibrary* MixerLibrary::loaded() { return ready ? &library : nullptr; }

} // namespace engine
