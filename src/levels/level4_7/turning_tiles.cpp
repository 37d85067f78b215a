/*
 * Plays a rotation puzzle in which a tile's state is its number of quarter turns from upright, 0
 * to 3. A press advances the number at once and tweens the clip. When the tween ends, rest()
 * checks the whole picture and starts the finish.
 */
#include "levels/level4_7/turning_tiles.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "levels/common/running_puzzle.h"

namespace harlowmere {
namespace {

constexpr int playingFace = 2;
constexpr double quarter = 90;
constexpr Duration turnTime = 300ms;
constexpr Duration finishDelay = 300ms;

class RunningTiles : RunningPuzzle<TurningTiles> {
public:
    // The argument has been moved from by now, so the count must come from plan_.
    RunningTiles(TurningTiles plan, Level& level, Clip& puzzle)
        : RunningPuzzle(std::move(plan), level, puzzle), tiles_(static_cast<std::size_t>(plan_.count)) {
        int number = 0;
        for (Tile& tile : tiles_) {
            // Never upright, and upside down half of the time.
            tile.quarters = 1 + static_cast<int>(std::lround(2 * level.random()()));
            Clip& clip = puzzle.child(plan_.tiles, ++number);
            clip.setRotation(tile.quarters * quarter);
            clip.gotoAndStop(playingFace);
            clip.arm(EventType::press, "turn",
                     [this, &tile](const Event& event) { turn(tile, event.currentTarget); });
        }
    }

private:
    struct Tile {
        int quarters = 0;
        bool turning = false;
    };

    // A tile's quarters change before its tween starts, so one still on its way to upright must
    // not count yet.
    bool solved() const {
        return std::ranges::all_of(tiles_,
                                   [](const Tile& tile) { return tile.quarters == 0 && !tile.turning; });
    }

    void turn(Tile& tile, Clip& clip) {
        // Once the picture is solved no tile turns again, so rest() can't start a second finish.
        if (tile.turning || solved()) return;
        tile = {.quarters = (tile.quarters + 1) % 4, .turning = true};
        // The target is relative: from 270 the tile goes on to 360, where quarters * quarter would
        // give 0.
        clip.tween({.time = turnTime, .rotation = clip.rotation() + quarter, .onComplete = [this, &tile] {
                        rest(tile);
                    }});
    }

    void rest(Tile& tile) {
        tile.turning = false;
        if (!solved()) return;
        level_.root().interAdFun();
        after(finishDelay, [this] { run(plan_.finish); });
    }

    // Must not be resized after construction, since the handlers and tweens hold references to its
    // elements.
    std::vector<Tile> tiles_;
};

}  // namespace

void TurningTiles::operator()(Level& level, Clip& puzzle) const {
    puzzle.attach<RunningTiles>(*this, level, puzzle);
}

}  // namespace harlowmere
