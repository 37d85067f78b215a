#pragma once

#include "clip/clip.h"
#include "clip/services.h"
#include "shell/music.h"

namespace harlowmere {

/// Makes the back key bring up `gamesClose_mc`, which asks whether to quit. It pauses nothing.
void wireExitDialog(Clip& dialog, Music& music, Application& application);

}  // namespace harlowmere
