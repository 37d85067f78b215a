// Level 4's picture of sixteen pieces. A tap picks a piece in the tray, and a tap on its own slot lays it
// there. Placements are flags of the level, so they outlast the visit.
#pragma once

#include "levels/level4_7/level4.h"

namespace harlowmere::level4 {

constexpr int firstPiece = 11;
constexpr int lastPiece = 26;

constexpr Flag placed(int piece) {
    return use(piece);
}

/// The script of the puzzle's frame 1, which holds the pieces `p11` onward, their faint images `k11` onward
/// and their slots `hitstobj7` onward. The last piece sets `pictureFinished` and leads to frame 2.
void piecePuzzle(Level& level, Clip& puzzle);
/// Brings the puzzle's tray and images to what the flags record.
void showPieces(Level& level, Clip& puzzle);
/// Likewise for the puzzle's far copy, which has `veil11` onward in place of images.
void showPiecesFromAfar(Level& level, Clip& copy);

}  // namespace harlowmere::level4
