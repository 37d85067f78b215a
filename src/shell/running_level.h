#pragma once

#include <memory>

#include "clip/clip.h"
#include "clip/services.h"
#include "root/root_view.h"
#include "shell/bookmark.h"
#include "shell/level_link.h"
#include "shell/music.h"
#include "shell/progress.h"

namespace harlowmere {

/// The running-level screen. Every showing gets a new level object, in `cont_mc`.
class RunningLevel {
public:
    RunningLevel(Clip& root, LevelFactory levels, Bookmark& bookmark, Progress& progress, Music& music,
                 const Services& services);

    void show();
    /// Cuts the level off from the root, if there is one.
    void leave();

private:
    void startFunc();

    Clip& root_;
    LevelFactory levels_;
    Bookmark& bookmark_;
    Progress& progress_;
    Music& music_;
    Services services_;
    std::shared_ptr<LevelLink> link_;
    std::shared_ptr<Clip> bgClip_;
};

}  // namespace harlowmere
