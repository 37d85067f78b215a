#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

namespace harlowmere {

// The device is open only while music plays, so silence costs no processor time.
void SdlSound::loop(std::string_view asset) {
    close();
    const auto bytes = assets_.bytes(asset);
    if (!bytes || (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)) return;
    // No format changes are allowed, so the samples are never converted and the loop's seam stays exact.
    deviceOpen_ = Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 4096, nullptr, 0) == 0;
    if (!deviceOpen_) return;
    chunk_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE);
    // The piece begins amid the echo of its own end, so it is faded in.
    if (chunk_) Mix_FadeInChannel(0, chunk_, -1, 400);
}

void SdlSound::close() {
    if (chunk_) Mix_FreeChunk(std::exchange(chunk_, nullptr));
    if (std::exchange(deviceOpen_, false)) Mix_CloseAudio();
}

}  // namespace harlowmere
