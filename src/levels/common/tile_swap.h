// A puzzle of tiles whose frames are its pieces, as the script of the frame that holds them. Two presses
// exchange the frames of two tiles. It starts afresh at every visit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clip/clip.h"
#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace harlowmere {

/// How a tile that waits for its partner shows that it was pressed: lit from its edge inward, since its
/// neighbours would cover a glow around it, and faded a little, as if it were lifted.
inline constexpr Glow heldTile{.colour = 0xFFD23C, .blur = 14, .strength = 3, .quality = 2, .inner = true};
inline constexpr double heldTileAlpha = 0.8;

struct TileSwap {
    std::string tiles;       ///< The path of the tiles, up to their numbers from 1.
    std::vector<int> start;  ///< A frame for each tile. With none, they are dealt at random.
    std::vector<int> solution;
    /// If not 0, frames are alike when they leave the same remainder by this number.
    int kinds = 0;
    Condition needs;
    std::optional<Glow> mark = heldTile;  ///< On the first tile of a pair.
    Duration arming{};
    Duration testDelay{};

    Script onSolved;  ///< As the tiles stop taking presses.
    Duration finishDelay{};
    Script finish;

    void operator()(Level& level, Clip& puzzle) const;
};

}  // namespace harlowmere
