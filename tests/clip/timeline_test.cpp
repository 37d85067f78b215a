/*
 * Moves sketched clips through their frames and through stage time, and checks which children
 * exist, which scripts and timers run and what counts as a change. Time passes where a test calls
 * stage.advance, and the callbacks fill a log that is read afterwards.
 */
#include <gmock/gmock.h>

#include "support/sketch.h"

namespace harlowmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Timeline : public testing::Test, protected Sketch {
protected:
    Timeline()
        : Sketch(R"(
        <g id="lamp" data-frames="2"/>
        <g id="room" data-frames="4">
          <use data-name="always" href="#lamp" x="10" y="20"/>
          <use data-name="sometimes" data-on="1-2,4" href="#lamp"/>
          <g data-on="3" data-label="attic"><use data-name="trunk" href="#lamp"/></g>
        </g>)") {}

    // A script added later for the same frame replaces the one from here, so a test can call this
    // first and then override single frames.
    void logFrames() {
        for (int frame = 1; frame <= 4; ++frame)
            room.addFrameScript(frame, [this, frame] { log.push_back(frame); });
    }

    Clip& room = show("room");
    std::vector<int> log;
};

TEST_F(Timeline, AChildLastsForOneRunOfFrames) {
    room.child("always").gotoAndStop(2);
    room.child("sometimes").gotoAndStop(2);
    room.gotoAndStop(2);
    EXPECT_EQ(room.child("sometimes").currentFrame(), 2);
    // Frames 1-2 and 4 are separate runs. Even this direct jump, which never shows frame 3, gives
    // a new clip that starts at frame 1.
    room.gotoAndStop(4);
    EXPECT_EQ(room.child("sometimes").currentFrame(), 1) << "another run, so another clip";
    room.gotoAndStop("attic");
    EXPECT_EQ(room.find("sometimes"), nullptr);
    EXPECT_EQ(room.child("always").currentFrame(), 2);
}

TEST_F(Timeline, OnlyTheScriptOfANewlyShownFrameRunsAndItsChildrenAreThere) {
    logFrames();
    room.addFrameScript(3, [this] {
        // The sign tells whether the frame's child was already there when its script ran.
        log.push_back(room.find("trunk") ? 3 : -3);
        room.gotoAndStop(2);
    });
    room.gotoAndStop(4);
    room.gotoAndStop(4);
    room.gotoAndStop("attic");
    EXPECT_THAT(log, ElementsAre(4, 3, 2));
    EXPECT_EQ(room.currentFrame(), 2);
}

TEST_F(Timeline, APlayedClipStepsEightTimesASecondAndWrapsUntilAScriptStopsIt) {
    logFrames();
    room.addFrameScript(2, [this] { room.stop(); });
    room.gotoAndPlay(3);
    // A step takes 125ms, so 249ms allows one step, from 3 to 4; the next is due at 250ms.
    stage.advance(249ms);
    EXPECT_THAT(log, ElementsAre(3, 4));
    stage.advance(10s);
    EXPECT_THAT(log, ElementsAre(3, 4, 1));
    EXPECT_EQ(room.currentFrame(), 2);
    EXPECT_EQ(stage.idleTime(), std::nullopt);
}

TEST_F(Timeline, WhatTheArtLacksIsAFaultWithItsPathAndNoCrash) {
    // Asking child for a missing clip reports a fault and still returns something usable; find
    // returns nullptr and reports none.
    room.child("always.bulb").child("filament").setVisible(false);
    room.gotoAndStop(5);
    room.gotoAndStop("cellar");
    show("nowhere");
    EXPECT_THAT(stage.takeFaults(),
                ElementsAre(HasSubstr("room.always.bulb"), HasSubstr("filament"), HasSubstr("no frame 5"),
                            HasSubstr("cellar"), HasSubstr("#nowhere")));
    EXPECT_EQ(room.currentFrame(), 1);
    EXPECT_EQ(room.find("always.bulb"), nullptr);
    EXPECT_THAT(stage.takeFaults(), IsEmpty());
}

TEST_F(Timeline, DelaysOfARemovedClipRunOnOrAreDroppedAndKeepItsLineageAlive) {
    Clip& lamp = room.child("sometimes");
    lamp.after(100ms, IfRemoved::drop, [this] { log.push_back(-1); });
    // The outer call at 100ms starts another that is due at 200ms, so the lamp and its removed
    // room must live past the 150ms check.
    lamp.after(100ms, IfRemoved::runAnyway, [this, &lamp] {
        lamp.gotoAndStop(2);
        lamp.after(100ms, IfRemoved::runAnyway, [this, &lamp] {
            log = {lamp.currentFrame(), room.currentFrame()};
        });
    });
    const std::weak_ptr<Clip> watched = room.weak_from_this();
    room.gotoAndStop(3);
    stage.content().removeChild(room);

    stage.advance(150ms);
    EXPECT_THAT(log, IsEmpty());
    stage.advance(50ms);
    EXPECT_THAT(log, ElementsAre(2, 3));
    // With the last delay done nothing owns the room any more, so the reference to it must not be
    // used below.
    EXPECT_TRUE(watched.expired());
}

TEST_F(Timeline, TimersRunInOrderAndAnIntervalCanCancelItself) {
    Scheduler& scheduler = stage.scheduler();
    Scheduler::Id interval = scheduler.every(100ms, [&] {
        log.push_back(0);
        if (scheduler.now() == 300ms) scheduler.cancel(interval);
    });
    scheduler.after(150ms, [this] { log.push_back(1); });
    scheduler.after(150ms, [this] { log.push_back(2); });
    stage.advance(1s);
    EXPECT_THAT(log, ElementsAre(0, 1, 2, 0, 0));
}

TEST_F(Timeline, ANewTweenTakesOverItsOwnPropertiesOnly) {
    Clip& lamp = room.child("always");
    lamp.tween({.time = 1s, .x = 100, .y = 0.3, .onComplete = [this] { log.push_back(1); }});
    lamp.tween({.time = 1s, .alpha = 0, .onComplete = [this] { log.push_back(-1); }});
    stage.advance(500ms);
    // From 10 to 100, an even pace would be at 55 after half the time.
    EXPECT_GT(lamp.x(), 55) << "it eases out";
    EXPECT_LT(lamp.x(), 100);

    // This takes x from the first tween, which goes on with y and still completes. The alpha tween
    // then loses its one property to the next call, so its onComplete never runs.
    lamp.tween({.time = 100ms, .x = -40});
    lamp.tween({.alpha = 1});
    stage.advance(1s);
    EXPECT_EQ(lamp.position(), (Point{-40, 0.3}));
    EXPECT_EQ(lamp.alpha(), 1);
    EXPECT_THAT(log, ElementsAre(1));
}

TEST_F(Timeline, NothingIsRepaintedUnlessSomethingChanged) {
    stage.takeChanged();
    stage.scheduler().every(1s, [] {});
    room.setAlpha(1);
    room.gotoAndStop(1);
    stage.pointerMove({5, 5});
    stage.advance(2500ms);
    EXPECT_FALSE(stage.takeChanged());
    // The interval fires at 1s and 2s, so 500ms remain until 3s.
    EXPECT_EQ(stage.idleTime(), 500ms);
    room.child("always").setGlow(Glow());
    EXPECT_TRUE(stage.takeChanged());
}

}  // namespace
}  // namespace harlowmere
