/*
 * Loops one piece of music unless the switch is off. Toggling and coming back to the foreground
 * both go through `play`, so activation can't bring back music that the player has switched off.
 */
#include "shell/music.h"

namespace harlowmere {
namespace {

constexpr std::string_view bgSound = "music/bgSound.wav";

}  // namespace

void Music::toggle() {
    pauseSoundVar_ = !pauseSoundVar_;
    play();
}

void Music::play() {
    if (pauseSoundVar_) {
        stop();
    } else {
        sound_.loop(bgSound);
    }
}

void Music::followActivation(Clip& root) {
    root.on(EventType::activate, "onActivate", [this](const Event&) { play(); });
    root.on(EventType::deactivate, "onDeactivate", [this](const Event&) { stop(); });
}

void Music::ignoreActivation(Clip& root) {
    // These names must match the ones given in `followActivation`.
    root.off(EventType::activate, "onActivate");
    root.off(EventType::deactivate, "onDeactivate");
}

}  // namespace harlowmere
