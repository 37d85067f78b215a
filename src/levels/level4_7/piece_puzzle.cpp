/*
 * Lets the player lay pieces in their slots, keeping only the current selection in memory.
 * select() moves the glow, placeIfSelected() turns a right tap into a flag, and showPieces()
 * redraws from the flags. A new visit therefore restores the picture from the flags alone.
 */
#include "levels/level4_7/piece_puzzle.h"

namespace harlowmere::level4 {
namespace {

constexpr Glow glowVarh{.colour = 0xFFFF00, .blur = 5, .strength = 5, .quality = 5};

// Slots count from 7 and pieces from 11, so piece 11 belongs to hitstobj7 and piece 26 to
// hitstobj22.
constexpr int slotOf(int piece) {
    return piece - 4;
}

bool inTray(const Level& level, int piece) {
    return level.holds(piecesTippedOut && !placed(piece));
}

class RunningPieces {
public:
    RunningPieces(Level& level, Clip& puzzle) : level_(level), puzzle_(puzzle) {
        for (int piece = firstPiece; piece <= lastPiece; ++piece) {
            level.armControl(puzzle.child("p", piece), "functionhit",
                             [this, piece](const Event&) { select(piece); });
            level.armControl(puzzle.child("hitstobj", slotOf(piece)), "functionhit1",
                             [this, piece](const Event&) { placeIfSelected(piece); });
        }
    }

private:
    void select(int piece) {
        if (selected_) puzzle_.child("p", *selected_).setGlow(std::nullopt);
        selected_ = piece;
        puzzle_.child("p", piece).setGlow(glowVarh);
    }

    void placeIfSelected(int piece) {
        // An empty selection equals no number, so the tap is ignored. A wrong slot leaves the
        // piece selected.
        if (selected_ != piece) return;
        selected_.reset();
        // The flag must be set before showPieces, which reads it to hide the piece in the tray and
        // bring up its image.
        level_.set(placed(piece));
        showPieces(level_, puzzle_);
        if (!level_.holds(allOf(use, firstPiece, lastPiece))) return;
        level_.set(pictureFinished);
        level_.delay(puzzle_, 400ms, [this] { puzzle_.gotoAndStop(2); });
    }

    Level& level_;
    Clip& puzzle_;
    std::optional<int> selected_;
};

}  // namespace

void piecePuzzle(Level& level, Clip& puzzle) {
    showPieces(level, puzzle);
    puzzle.attach<RunningPieces>(level, puzzle);
}

void showPieces(Level& level, Clip& puzzle) {
    for (int piece = firstPiece; piece <= lastPiece; ++piece) {
        puzzle.child("p", piece).setVisible(inTray(level, piece));
        if (level.holds(placed(piece))) puzzle.child("k", piece).setAlpha(1);
    }
}

void showPiecesFromAfar(Level& level, Clip& copy) {
    for (int piece = firstPiece; piece <= lastPiece; ++piece) {
        copy.child("p", piece).setVisible(inTray(level, piece));
        copy.child("veil", piece).setVisible(!level.holds(placed(piece)));
    }
}

}  // namespace harlowmere::level4
