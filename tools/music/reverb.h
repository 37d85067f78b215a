// The hall that the music is played in.
#pragma once

#include "sound.h"

namespace music {

// Adds stereo reverberation to a loop, which must not be empty. The echoes of its end sound at its start.
void addReverb(Sound& loop);

}  // namespace music
