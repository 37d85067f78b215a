// Plays a score's notes on their instruments.
#pragma once

#include "score.h"
#include "sound.h"

namespace music {

// One turn of the loop, dry and at no particular level. Notes that ring past the end sound at the start.
Sound perform(const Score& score);

}  // namespace music
