#pragma once

#include "clip/clip.h"
#include "clip/services.h"

namespace harlowmere {

/// The background music, and the player's switch for it. Every run begins with it switched on.
class Music {
public:
    explicit Music(Sound& sound) : sound_(sound) {}

    bool switchedOff() const { return pauseSoundVar_; }
    void toggle();

    /// From the beginning, unless it is switched off.
    void play();
    void stop() { sound_.stopAll(); }

    /// Keeps silence while the application is in the background, by listeners on `root`.
    void followActivation(Clip& root);
    static void ignoreActivation(Clip& root);

private:
    Sound& sound_;
    bool pauseSoundVar_ = false;
};

}  // namespace harlowmere
