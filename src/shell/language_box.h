#pragma once

#include "clip/clip.h"
#include "shell/player_language.h"

namespace harlowmere {

/// Sets up the title screen's `combobox`, which shows the chosen language, and its list `langbox`.
/// The list is open while the pointer is over either, and a finger is over what it last touched.
void startfunloc(Clip& root, PlayerLanguage& chosen);

}  // namespace harlowmere
