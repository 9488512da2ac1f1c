#include "engine/audio/MixerLibrary.h"

namespace engine {

// In the browser the mixer is linked into the program: there is nothing to load.
namespace {

const MixerLibrary library{
    &Mix_Init,       &Mix_Quit,      &Mix_OpenAudio,        &Mix_CloseAudio,  &Mix_QuerySpec, &Mix_AllocateChannels,
    &Mix_LoadWAV_RW, &Mix_FreeChunk, &Mix_PlayChannelTimed, &Mix_HaltChannel, &Mix_Playing,   &Mix_Volume,
    &Mix_SetPanning};

} // namespace

const MixerLibrary* MixerLibrary::load(std::string&) { return &library; }

const MixerLibrary* MixerLibrary::loaded() { return &library; }

} // namespace engine
