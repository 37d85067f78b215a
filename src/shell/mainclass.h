#pragma once

#include "clip/clip.h"
#include "clip/services.h"
#include "root/root_view.h"
#include "shell/bookmark.h"
#include "shell/music.h"
#include "shell/player_language.h"
#include "shell/progress.h"
#include "shell/running_level.h"

namespace harlowmere {

/// The root clip. Its frames are the game's screens, and it holds what lasts from one to the next.
/// The game begins when it is added to the display.
class Mainclass final : public Clip {
public:
    Mainclass(Stage& stage, const Services& services, LevelFactory levels);

private:
    /// Gives a screen the script that wires it at each showing.
    void addScreen(int frame, Task wire);
    void adopt(Clip& descendant) override;

    Bookmark bookmark_;
    PlayerLanguage language_;
    Progress progress_;
    Music music_;
    RunningLevel runningLevel_;
};

}  // namespace harlowmere
