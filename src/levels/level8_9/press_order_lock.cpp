/*
 * Checks presses on numbered buttons against an order and runs a script when the lock opens.
 * Calling a PressOrderLock attaches a RunningOrder to the clip, which arms the buttons and counts
 * the right presses in a row. The completed order is kept as a level flag, not in the count, so it
 * still stands when needs comes true later.
 */
#include "levels/level8_9/press_order_lock.h"

#include "levels/common/running_puzzle.h"

namespace harlowmere {
namespace {

constexpr int unlit = 1;
constexpr int lit = 2;
constexpr Duration wrongPressShows = 300ms;
constexpr Duration opening = 600ms;

class RunningOrder : RunningPuzzle<PressOrderLock> {
public:
    RunningOrder(PressOrderLock plan, Level& level, Clip& lock)
        : RunningPuzzle(std::move(plan), level, lock) {
        for (const int number : plan_.order) {
            lock.child("g", number).arm(EventType::press, "click_fun", [this](const Event& event) {
                press(event.currentTarget);
            });
        }
    }

private:
    void press(Clip& button) {
        button.gotoAndStop(lit);
        // A wrong press isn't taken as a new first one: for the order 2, 1, 3, the presses 2, 2,
        // 1, 3 leave the count at 0.
        if (button.number() != plan_.order[count_]) {
            count_ = 0;
            after(wrongPressShows, [this] { darken(); });
        } else if (++count_ == plan_.order.size()) {
            // Without this the next press would index past the end of the order.
            count_ = 0;
            level_.set(plan_.remembers);
        }
        if (!level_.holds(plan_.remembers && plan_.needs)) return;
        after(opening, [this] { run(plan_.opens); });
        level_.root().interAdFun();
    }

    void darken() {
        for (const int number : plan_.order) puzzle_.child("g", number).gotoAndStop(unlit);
    }

    std::size_t count_ = 0;  ///< Of the order's buttons, pressed in a row.
};

}  // namespace

void PressOrderLock::operator()(Level& level, Clip& lock) const {
    lock.attach<RunningOrder>(*this, level, lock);
}

}  // namespace harlowmere
