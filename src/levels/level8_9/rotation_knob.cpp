/*
 * Turns a knob after the pointer, counts its full turns and runs a script when the count is
 * reached. A press starts the drag, and each move then sets the rotation, checks the zones and
 * tests for success. A release puts the count and the knob back to 0.
 */
#include "levels/level8_9/rotation_knob.h"

#include <cmath>
#include <utility>

#include "levels/common/running_puzzle.h"

namespace harlowmere {
namespace {

constexpr int zoneCount = 4;

class RunningKnob : RunningPuzzle<RotationKnob> {
public:
    RunningKnob(RotationKnob plan, Level& level, Clip& puzzle)
        : RunningPuzzle(std::move(plan), level, puzzle) {
        knob().arm(EventType::press, "grip", [this](const Event&) { startDrag(); });
        // Success ends the drag while the finger is still down.
        knob().on(EventType::release, "letGo", [this](const Event&) { letGo(); });
    }

private:
    Clip& knob() const { return puzzle_.child(plan_.knob); }

    // The puzzle itself listens, so a drag can't outlast the view.
    void startDrag() {
        puzzle_.on(EventType::moveAnywhere, "drag", [this](const Event& event) { follow(event.pointer); });
        puzzle_.on(EventType::releaseAnywhere, "drag", [this](const Event&) { letGo(); });
    }

    void endDrag() {
        puzzle_.off(EventType::moveAnywhere, "drag");
        puzzle_.off(EventType::releaseAnywhere, "drag");
    }

    void follow(Point pointer) {
        // Rounds to whole degrees. A pointer straight below the origin is at 90, which gives a
        // rotation of 0, the knob's rest.
        const double degrees = std::floor(angleOf(puzzle_.globalToLocal(pointer)) + 0.5);
        knob().setRotation(degrees - 90);
        passZones();
        if (turns_ != plan_.turns || !level_.holds(plan_.needs)) return;
        // The listeners go first, so no further move in this drag can run onSolved again.
        endDrag();
        run(plan_.onSolved);
    }

    void passZones() {
        const Clip& marker = knob().child("hita");
        for (int zone = 1; zone <= zoneCount; ++zone) {
            // The first zone always starts afresh, which is why turning backwards gets nowhere.
            const bool due = zone == 1 || zone == zonesPassed_ + 1;
            // After zone 1, only zones 1 and 2 are due. The loop runs upwards, so a marker that
            // overlaps 2 and 3 in one move passes both.
            if (due && marker.overlaps(puzzle_.child("hit", zone))) zonesPassed_ = zone;
        }
        if (zonesPassed_ < zoneCount) return;
        zonesPassed_ = 0;
        setTurns(turns_ + 1);
    }

    void letGo() {
        setTurns(0);
        endDrag();
        knob().setRotation(0);
    }

    void setTurns(int turns) {
        turns_ = turns;
        puzzle_.child("txt1").setText(std::to_string(turns));
    }

    int zonesPassed_ = 0;
    int turns_ = 0;
};

}  // namespace

void RotationKnob::operator()(Level& level, Clip& puzzle) const {
    puzzle.attach<RunningKnob>(*this, level, puzzle);
}

}  // namespace harlowmere
