#pragma once

#include "clip/services.h"

struct Mix_Chunk;

namespace harlowmere {

/// Music through SDL_mixer. Without an audio device it is silent.
class SdlSound final : public Sound {
public:
    explicit SdlSound(const Assets& assets) : assets_(assets) {}
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override { close(); }

    void loop(std::string_view asset) override;
    void stopAll() override { close(); }

private:
    void close();

    const Assets& assets_;
    bool deviceOpen_ = false;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace harlowmere
