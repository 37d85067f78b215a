#pragma once

#include "clip/clip.h"
#include "clip/services.h"
#include "shell/level_clock.h"
#include "shell/music.h"

namespace harlowmere {

/// The running-level screen's `options` button and the panel that it opens. While the panel is open,
/// `stopPanel` takes the taps meant for the level and the level's clock stands still.
class OptionsPanel {
public:
    OptionsPanel(Clip& root, int level, LevelClock& clock, Music& music, const Services& services);

private:
    void optionsFunc();
    void closeOptionsPanel();
    void muteFunc();
    void menuFunc();
    void showSoundSwitch();

    Clip& root_;
    Clip& panel_;
    LevelClock& clock_;
    Music& music_;
    AdvertService& adverts_;
};

}  // namespace harlowmere
