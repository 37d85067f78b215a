/*
 * Feeds taps, presses and moves to a small sketched scene and checks which clip a point lands on,
 * which listeners run and in what order. Listeners added through the fixture write their handler
 * names to one log, which is compared with the expected sequence. The points are stage coordinates
 * worked out from the sketch's transforms, so art and points have to change together.
 */
#include <gmock/gmock.h>

#include "clip/hit_test.h"
#include "support/sketch.h"

namespace harlowmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EventType;

// The door's scale of 2 and shift of 100 put the 10 by 10 knob at 100 to 120 on the stage, so 110
// is its middle.
constexpr Point onKnob{110, 110};
constexpr Point onDoor{250, 250};
constexpr Point outside{900, 600};

class Pointer : public testing::Test, protected Sketch {
protected:
    // The door is on frame 1 only, so sending the hall to frame 2 removes it and the knob.
    Pointer()
        : Sketch(R"svg(
        <g id="hall" data-frames="2">
          <g data-name="door" data-on="1" transform="translate(100 100) scale(2)">
            <rect width="100" height="100"/>
            <circle r="300" pointer-events="none"/>
            <g data-name="knob"><rect width="10" height="10"/></g>
          </g>
          <g data-name="curtain"><rect width="1280" height="720"/></g>
          <g data-name="key" transform="translate(600 100) rotate(45)">
            <rect x="-200" y="-200" width="400" height="400"/>
            <rect x="-50" y="-5" width="100" height="10" fill="none"/>
          </g>
          <rect data-name="cover" data-solid="" display="none" width="1280" height="720" fill="none"/>
        </g>)svg") {}

    void listen(const std::string& path, EventType type, const std::string& handler) {
        hall.child(path).on(type, handler, [this, handler](const Event&) { log.push_back(handler); });
    }

    std::string targetAt(Point point) {
        const Clip* target = hitTest(stage.display(), point);
        return target ? target->name() : "";
    }

    Clip& hall = show("hall");
    std::vector<std::string> log;
};

TEST_F(Pointer, APressRunsEachListenerOnceInOrderFromTheInsideOutEvenIfTheFirstRemovesTheClip) {
    hall.child("door.knob").on(press, "leave", [this](const Event& event) {
        event.currentTarget.disarm();
        hall.gotoAndStop(2);
    });
    listen("door", press, "door");
    listen("door.knob", press, "first");
    listen("door.knob", press, "second");
    // The same handler name on the same clip and event must not add a second run, nor move the
    // first one to the end.
    listen("door.knob", press, "first");
    tap(onKnob);
    EXPECT_THAT(log, ElementsAre("first", "second", "door"));
}

TEST_F(Pointer, AClickIsAPressAndAReleaseOnTheSameClip) {
    listen("door", click, "door");
    listen("door.knob", click, "knob");
    const auto drag = [this](Point from, Point to) {
        log.clear();
        stage.pointerDown(from);
        stage.pointerUp(to);
        return log;
    };
    EXPECT_THAT(drag(onKnob, onKnob), ElementsAre("knob", "door"));
    // The press falls on the knob and the release beside it, so only the door, which holds both
    // points, gets a click.
    EXPECT_THAT(drag(onKnob, onDoor), ElementsAre("door"));
    EXPECT_THAT(drag(outside, onDoor), IsEmpty());

    // Leaving frame 1 and coming back builds a new door. The press belonged to the old one, so a
    // release over the new one is no click.
    stage.pointerDown(onDoor);
    hall.gotoAndStop(2);
    hall.gotoAndStop(1);
    listen("door", click, "new door");
    stage.pointerUp(onDoor);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Pointer, OnlyListenersAndSolidClipsTakeTaps) {
    EXPECT_EQ(targetAt(onDoor), "");
    listen("door", press, "door");
    listen("key", press, "key");
    EXPECT_EQ(targetAt(onDoor), "door") << "through the curtain";
    EXPECT_EQ(targetAt(onKnob), "knob");
    EXPECT_EQ(targetAt({350, 350}), "") << "its glow takes none";
    EXPECT_EQ(targetAt({630, 130}), "key");
    // The point is (30, -30) from the key's centre, which the 45 degree turn makes about (0, -42)
    // in its own units: within the large square but outside the unfilled strip, which reaches 5 up
    // and down.
    EXPECT_EQ(targetAt({630, 70}), "") << "the tap area stands for the drawing, and turns with it";

    hall.child("cover").setVisible(true);
    EXPECT_EQ(targetAt(onDoor), "cover");
    hall.setPointerEnabled(false);
    EXPECT_EQ(targetAt(onDoor), "");
}

TEST_F(Pointer, ATouchIsOverWhereItLandsAndLiftingItIsNotOut) {
    listen("door", over, "over");
    listen("door", out, "out");
    hall.child("door").setButtonMode(true);
    tap(onDoor);
    tap(onKnob);
    EXPECT_THAT(log, ElementsAre("over"));
    EXPECT_TRUE(stage.wantsHandCursor());
    tap(outside);
    EXPECT_THAT(log, ElementsAre("over", "out"));
    EXPECT_FALSE(stage.wantsHandCursor());
}

TEST_F(Pointer, ListenersOnTheWholeScreenEndWithTheirClip) {
    listen("door", moveAnywhere, "move");
    listen("door", releaseAnywhere, "release");
    stage.pointerMove(outside);
    stage.pointerUp(outside);
    hall.gotoAndStop(2);
    stage.pointerMove(outside);
    EXPECT_THAT(log, ElementsAre("move", "release"));
}

TEST_F(Pointer, PointsAndBoxesFollowEveryTransform) {
    Clip& door = hall.child("door");
    door.setRotation(450);
    // The factor counts on top of the drawn 2, giving 1. The knob's (10, 0) then turns by 90
    // degrees to (0, 10) and lands at (100, 110).
    door.setScale(0.5);
    EXPECT_EQ(door.rotation(), 90);
    const Point corner = door.child("knob").localToGlobal({10, 0});
    EXPECT_NEAR(corner.x, 100, 1e-9);
    EXPECT_NEAR(corner.y, 110, 1e-9);
    EXPECT_NEAR(door.globalToLocal(corner).x, 10, 1e-9);

    EXPECT_FALSE(door.child("knob").overlaps(hall.child("key")));
    door.setX(330);
    EXPECT_TRUE(door.child("knob").overlaps(hall.child("key")));
}

}  // namespace
}  // namespace harlowmere
