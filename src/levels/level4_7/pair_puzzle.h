// Pieces that belong together in twos, as the script of the frame that holds them. Two presses name a
// pair. A right one goes to frame 2 and stays there; a wrong one is only forgotten.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "levels/common/script.h"

namespace harlowmere {

struct PairPuzzle {
    std::string pieces;                      ///< The path of the pieces, up to their numbers from 1.
    std::vector<std::pair<int, int>> pairs;  ///< The lower number first.
    Script finish;                           ///< 400 ms after a right pair that leaves none unmatched.

    void operator()(Level& level, Clip& puzzle) const;
};

}  // namespace harlowmere
