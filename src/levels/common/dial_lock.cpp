/*
 * Runs a combination lock for as long as its script is attached to the lock's clip. After a delay
 * the dials are armed; each press then steps a dial, runs onTurn and compares every group with its
 * solution. A match starts a second delay, after which the flags, view and script of the success
 * step take effect.
 */
#include "levels/common/dial_lock.h"

#include <algorithm>

#include "levels/common/running_puzzle.h"

namespace harlowmere {
namespace {

class RunningLock : RunningPuzzle<DialLock> {
public:
    RunningLock(DialLock plan, Level& level, Clip& lock) : RunningPuzzle(std::move(plan), level, lock) {
        after(plan_.arming.value_or(level.rules().locks.arming), [this, frame = lock.currentFrame()] {
            // The clip may have moved to another frame during the delay, and the dials belong to
            // the frame it started on. armedWhile is tested here once, not at each press.
            if (puzzle_.currentFrame() == frame && level_.holds(plan_.armedWhile)) arm();
        });
    }

private:
    std::vector<Clip*> dialsOf(const DialLock::Group& group) const {
        std::vector<Clip*> dials;
        while (dials.size() < group.solution.size())
            dials.push_back(&puzzle_.child(group.stem, static_cast<int>(dials.size()) + 1));
        return dials;
    }

    void arm() {
        for (const DialLock::Group& group : plan_.dials) {
            for (Clip* dial : dialsOf(group)) {
                dial->arm(EventType::press, "click_fun",
                          [this, &group](const Event& event) { turn(event.currentTarget, group); });
            }
        }
    }

    void turn(Clip& dial, const DialLock::Group& group) {
        stepDial(dial);
        plan_.onTurn(level_, dial);
        // onTurn has already run, so flags that it sets count towards `needs`.
        if (solved_ || !showsSolution() || !level_.holds(plan_.needs)) return;
        solved_ = true;
        // Dials of other groups still turn, but solved_ keeps them from opening the lock again.
        for (Clip* each : dialsOf(group)) each->disarm();

        const bool advert = level_.rules().locks.advert && !group.silent;
        if (advert && plan_.advert == DialLock::Advert::atTap) level_.root().interAdFun();
        after(level_.rules().locks.opening, [this, advert] {
            open();
            if (advert && plan_.advert == DialLock::Advert::inStep) level_.root().interAdFun();
        });
    }

    bool showsSolution() const {
        return std::ranges::all_of(plan_.dials, [this](const DialLock::Group& group) {
            return std::ranges::equal(dialsOf(group), group.solution, {}, &Clip::currentFrame);
        });
    }

    // The flag is set first, so the steps after it already see it. The view changes only if the
    // lock is still showing.
    void open() {
        level_.set(plan_.sets);
        if (plan_.retires) level_.retire(*plan_.retires);
        if (!plan_.thenShow.empty() && puzzle_.onDisplay()) level_.gotoAndStop(plan_.thenShow);
        run(plan_.then);
    }

    bool solved_ = false;
};

}  // namespace

void DialLock::operator()(Level& level, Clip& lock) const {
    lock.attach<RunningLock>(*this, level, lock);
}

void stepDial(Clip& dial) {
    // Frames count from 1: of ten, 9 leads to 10, and 10 % 10 + 1 leads back to 1.
    dial.gotoAndStop(dial.currentFrame() % dial.totalFrames() + 1);
}

}  // namespace harlowmere
