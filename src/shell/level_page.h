#pragma once

#include "clip/clip.h"
#include "shell/bookmark.h"

namespace harlowmere {

/// Wires the level page: a strip of level buttons, two to a page. It opens on the bookmarked level's
/// page, or on the next if that page has been finished. The pages on either side of the one shown are
/// foreseen, so that a turn finds their rooms drawn.
void showLevelPage(Clip& root, Bookmark& bookmark);

/// Asks for the level page as the title's play button will show it to be drawn ahead of time, since its
/// pictures of the rooms are costly to draw the first time.
void foreseeLevelPage(Stage& stage, const Bookmark& bookmark);

}  // namespace harlowmere
