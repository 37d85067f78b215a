/*
 * Runs a TileSwap plan on the clip that holds its tiles. Calling the plan attaches a RunningSwap,
 * which sets the tiles' frames, waits out the arming delay and then listens for presses. Presses
 * pair up through held_, the second exchanges two frames, and each press schedules a test that
 * reads the tiles when it fires. A match that also meets the plan's condition sets solved_ and
 * starts the finish.
 */
#include "levels/common/tile_swap.h"

#include <utility>

#include "levels/common/running_puzzle.h"
#include "nature/random_number.h"

namespace harlowmere {
namespace {

class RunningSwap : RunningPuzzle<TileSwap> {
public:
    RunningSwap(TileSwap plan, Level& level, Clip& puzzle)
        : RunningPuzzle(std::move(plan), level, puzzle), frame_(puzzle.currentFrame()) {
        const auto deal =
            plan_.start.empty() ? randomNumber::generateRandom(1, count(), level.random()) : plan_.start;
        int number = 0;
        for (const int frame : deal) tile(++number).gotoAndStop(frame);
        whileUnsolved(plan_.arming, &RunningSwap::arm);
    }

private:
    int count() const { return static_cast<int>(plan_.solution.size()); }
    Clip& tile(int number) const { return puzzle_.child(plan_.tiles, number); }

    // The delay may outlast the stay on this frame, so the step is dropped if the puzzle has moved
    // off the frame it started on, or if an earlier test has solved it.
    void whileUnsolved(Duration delay, void (RunningSwap::*step)()) {
        after(delay, [this, step] {
            if (!solved_ && puzzle_.currentFrame() == frame_) (this->*step)();
        });
    }

    void arm() {
        for (int number = 1; number <= count(); ++number) {
            tile(number).arm(EventType::press, "swap",
                             [this](const Event& event) { press(event.currentTarget); });
        }
    }

    void press(Clip& pressed) {
        if (held_ == 0) {
            held_ = pressed.number();
            mark(pressed, true);
        } else {
            // Pressing one tile twice exchanges it with itself, which just puts it down.
            Clip& first = tile(std::exchange(held_, 0));
            const int firstFrame = first.currentFrame();
            mark(first, false);
            first.gotoAndStop(pressed.currentFrame());
            pressed.gotoAndStop(firstFrame);
        }
        whileUnsolved(plan_.testDelay, &RunningSwap::test);
    }

    void mark(Clip& tile, bool held) const {
        if (!plan_.mark) return;
        tile.setGlow(held ? plan_.mark : std::nullopt);
        tile.setAlpha(held ? heldTileAlpha : 1);
    }

    void test() {
        // With kinds at 4, frames 1, 5, 9 and 13 all count as 1, and 4, 8, 12 and 16 as 0.
        const auto kindOf = [this](int frame) { return plan_.kinds == 0 ? frame : frame % plan_.kinds; };
        int number = 0;
        for (const int wanted : plan_.solution) {
            if (kindOf(tile(++number).currentFrame()) != kindOf(wanted)) return;
        }
        // solved_ is still false here, so a matching board that lacks the condition is tested
        // again after the next press.
        if (!level_.holds(plan_.needs)) return;
        solved_ = true;
        // A third press within testDelay may have marked a tile again, so the marks are cleared on
        // all of them.
        for (number = 1; number <= count(); ++number) {
            tile(number).disarm();
            mark(tile(number), false);
        }
        run(plan_.onSolved);
        // Not through whileUnsolved, which would drop the finish now that solved_ is true.
        after(plan_.finishDelay, [this] { run(plan_.finish); });
    }

    const int frame_;
    int held_ = 0;
    bool solved_ = false;
};

}  // namespace

void TileSwap::operator()(Level& level, Clip& puzzle) const {
    puzzle.attach<RunningSwap>(*this, level, puzzle);
}

}  // namespace harlowmere
