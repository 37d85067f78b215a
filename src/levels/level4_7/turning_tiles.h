// A picture of square tiles, as a script for the clip that holds them. Each tile starts turned at random
// and a press turns it a quarter clockwise. It starts afresh at every visit.
#pragma once

#include <string>

#include "levels/common/script.h"

namespace harlowmere {

struct TurningTiles {
    std::string tiles;  ///< The path of the tiles, up to their numbers from 1. Frame 2 is the playing face.
    int count = 0;
    /// When all have come to rest upright there is an advert, and 300 ms later this.
    Script finish;

    void operator()(Level& level, Clip& puzzle) const;
};

}  // namespace harlowmere
