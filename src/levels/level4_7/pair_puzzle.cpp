/*
 * Runs a matching puzzle by taking presses in twos: the first is remembered and glows, the second
 * is checked against the plan's pairs. The pieces take presses only after a short arming delay.
 * What has been matched is not stored separately but read back from the frames the pieces stand
 * on.
 */
#include "levels/level4_7/pair_puzzle.h"

#include <algorithm>

#include "levels/common/running_puzzle.h"

namespace harlowmere {
namespace {

constexpr int matched = 2;
constexpr Duration arming = 100ms;
constexpr Duration finishDelay = 400ms;
/// Without it, one stray press would put the player out of step with every later pair.
constexpr Glow firstOfPair{.blur = 10, .strength = 4, .quality = 3};

class RunningPairs : RunningPuzzle<PairPuzzle> {
public:
    RunningPairs(PairPuzzle plan, Level& level, Clip& puzzle)
        : RunningPuzzle(std::move(plan), level, puzzle) {
        after(arming, [this] { arm(); });
    }

private:
    Clip& piece(int number) const { return puzzle_.child(plan_.pieces, number); }

    void arm() {
        for (const auto& [one, other] : plan_.pairs) {
            for (const int number : {one, other})
                piece(number).arm(EventType::press, "click_fun",
                                  [this, number](const Event&) { press(number); });
        }
    }

    void press(int number) {
        if (held_ == 0) {
            held_ = number;
            piece(number).setGlow(firstOfPair);
            return;
        }
        const int first = std::exchange(held_, 0);
        piece(first).setGlow(std::nullopt);
        // Pressing 4 and then 1 is looked up as (1, 4), so a plan entry written (4, 1) would never
        // match.
        if (std::ranges::count(plan_.pairs, std::pair(std::min(first, number), std::max(first, number))) == 0)
            return;
        piece(first).gotoAndStop(matched);
        piece(number).gotoAndStop(matched);
        if (allMatched()) after(finishDelay, [this] { run(plan_.finish); });
    }

    // One piece can stand for its pair because press() moves both together, provided no piece is
    // in two pairs.
    bool allMatched() const {
        return std::ranges::all_of(
            plan_.pairs, [this](const auto& pair) { return piece(pair.first).currentFrame() == matched; });
    }

    // 0 means that no piece is waiting, so no piece may have that number.
    int held_ = 0;
};

}  // namespace

void PairPuzzle::operator()(Level& level, Clip& puzzle) const {
    puzzle.attach<RunningPairs>(*this, level, puzzle);
}

}  // namespace harlowmere
