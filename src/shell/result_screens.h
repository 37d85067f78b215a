// The three screens that follow the levels.
#pragma once

#include "clip/clip.h"
#include "clip/services.h"
#include "shell/music.h"
#include "shell/progress.h"

namespace harlowmere {

/// After levels 1 to 8.
void showLevelComplete(Clip& root, int score, Application& application);

/// After level 9, with the totals. It opens the store page by itself, and from here to the next title
/// screen the music plays on in the background.
void showGameComplete(Clip& root, const Progress& progress, Application& application);

void showEndScreen(Clip& root, Progress& progress, Music& music, Application& application);

}  // namespace harlowmere
