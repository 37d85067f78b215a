#pragma once

#include "clip/clip.h"
#include "clip/services.h"
#include "shell/bookmark.h"
#include "shell/music.h"
#include "shell/player_language.h"

namespace harlowmere {

/// Wires the title screen and starts the music.
void showTitleScreen(Clip& root, PlayerLanguage& language, Bookmark& bookmark, Music& music,
                     Application& application);

}  // namespace harlowmere
