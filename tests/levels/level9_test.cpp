/*
 * Drives level 9 with taps, drags and waits and checks its timed and refusing behaviour, where a
 * plain run through the solution would not look. The tests share one fixture, which plays the
 * walkthrough up to the state a test needs; the test then acts by hand and reads frames, flags,
 * the strip and the view. The knob tests go under the player's helpers and send raw pointer events
 * to the stage, since they depend on the exact path of a drag. Waits are part of what is tested,
 * so their lengths and their places between the steps matter.
 */
#include "levels/level8_9/level9.h"

#include <numeric>

#include "support/playing.h"

namespace harlowmere::level9 {
namespace {

class EntranceHall : public Playing<9> {
protected:
    /// Plays up to the first move that makes the flag true, leaving out those that make these others true.
    void playUpTo(Flag goal, const Flags& skipped = {}) {
        // Moves are tried in the walkthrough's order, and the loop returns before playing the one
        // whose condition is met by the goal alone. A goal that matches no move therefore plays
        // the whole list, apart from the skipped moves and those already done.
        for (const Move& move : player.walkthrough().moves) {
            if (move.done.holdsIn({goal})) return;
            if (!move.done.holdsIn(skipped) && !level.holds(move.done)) player.play(move);
        }
    }

    /// A point about the first knob's pivot, in degrees clockwise from straight down.
    Point aboutKnob(double degrees, double radius = 180) const {
        return level.child("rotatepuz").localToGlobal(Matrix::rotation(degrees).map(Point{0, radius}));
    }

    void gripKnob() { game.stage.pointerDown(aboutKnob(0)); }

    // One turn is 12 moves of 30 degrees, so wind(3) sends 36 and stops at 1080, straight down
    // again. Angles count from zero on each call, which joins up with gripKnob or an earlier wind
    // without a jump.
    void wind(int turns) {
        for (int move = 1; move <= 12 * turns; ++move) game.stage.pointerMove(aboutKnob(30 * move));
    }

    // std::stoi throws if the text does not start with a number, so an empty counter cannot pass
    // for 0.
    int turnsShown() const { return std::stoi(level.child("rotatepuz.txt1").text()); }
    std::string handlesShown() const { return level.strip().icon(handles).child("txt1").text(); }
};

TEST_F(EntranceHall, NoAnimationCanBeCutOffAndNoneLeavesTheBlockerUp) {
    struct Animation {
        Flag use;
        std::string view;
        Item item;
        Duration length;
        std::string endsOn;
    };
    // Each row gives the flag number that names the target, the view to start from, the item used
    // there, the length of the animation and the view it must end on. Only the first and last rows
    // end on another view.
    for (const Animation& each : {Animation{use(2), "zoom25", bureauKey, 800ms, "zoom5"},
                                  Animation{use(3), "zoom13", seal, 1600ms, "zoom13"},
                                  Animation{use(4), "zoom19", disc, 800ms, "zoom19"},
                                  Animation{use(5), "zoom23", sunKey, 3200ms, "zoom23"},
                                  Animation{use(6), "zoom24", moonKey, 1600ms, "zoom23"}}) {
        SCOPED_TRACE(each.view);
        player.playUntil(taken(each.item));
        player.visit(each.view);
        player.select(each.item);
        ASSERT_TRUE(tapNow("hitstobj" + std::to_string(each.use.number)));
        // The lengths are multiples of 200 ms, so 800 ms gives four checks, at 0, 200, 400 and
        // 600, and the loop ends just as the animation should.
        for (Duration left = each.length; left > 0ms; left -= 200ms) {
            for (const Reach& control : player.finger().controls())
                ASSERT_THAT(control.clip->path(), testing::Not(testing::HasSubstr("level9")));
            game.wait(200ms);
        }
        EXPECT_EQ(view(), each.endsOn);
        EXPECT_FALSE(level.child("stop_mc").visible());
    }
    // The last row has just used the moon key, and these checks rely on it: the door has opened
    // and the way back is already gone while the score page is still a second off.
    EXPECT_EQ(frameOf("door"), 15);
    EXPECT_FALSE(player.canReach("back_btn"));
    EXPECT_FALSE(player.canReach("da"));
    game.wait(1s);
    EXPECT_EQ(game.screen(), "scorepage");
}

TEST_F(EntranceHall, TheSocketsTakeOneHandleEachAndOnlyOnceAllFourAreFound) {
    // Leaving out the move for hd(2) brings the player here with three handles, so the socket must
    // refuse and the count must stay at 3.
    playUpTo(use(7), {hd(2)});
    player.visit("zoom26");
    player.use(handles, "hitstobj7");
    EXPECT_EQ(handlesShown(), "3");
    EXPECT_EQ(frameOf("keydraw.locker.a1"), 1);

    // Now the missing handle is found and one is fitted: four less one shows 3 again. Using the
    // handles on the same socket once more must not take another.
    player.playUntil(use(7));
    player.use(handles, "hitstobj7");
    EXPECT_EQ(handlesShown(), "3");
    EXPECT_FALSE(player.canReach("jl"));
    player.playUntil(handlesFitted);
    EXPECT_FALSE(level.strip().contains(handles));
    EXPECT_TRUE(player.canReach("jl"));
}

TEST_F(EntranceHall, TheTilesWaitForThePhotographAndThenForOneMorePress) {
    // Without the photograph seen, even the right order, 1 to 25, must leave the puzzle unsolved.
    playUpTo(pictureSolved, {photographSeen});
    std::vector<int> inOrder(25);
    std::iota(inOrder.begin(), inOrder.end(), 1);
    player.swapTiles("picpuz.g", inOrder);
    game.wait(1s);
    EXPECT_FALSE(level.holds(pictureSolved));

    player.examine(photograph);
    player.tap("aq");
    player.closePanel();
    // The tiles already stand in order, so this press only makes the level look at them again, now
    // that the clue has been seen.
    player.tap("picpuz.g7");
    game.wait(300ms);
    EXPECT_EQ(view(), "zoom3");
    EXPECT_FALSE(level.strip().contains(photograph));
}

TEST_F(EntranceHall, TheDialLocksRefuseTheirAnswersUntilTheirCluesAreSeen) {
    // No walkthrough move is played first, so neither clue has been seen when the right numbers
    // are dialled.
    player.visit("zoom17");
    player.dial("drawsol1.g", {7, 5, 9, 3});
    game.wait(1s);
    player.visit("zoom22");
    player.dial("boxpuz.g", {2, 10, 4, 8});
    game.wait(1s);
    EXPECT_FALSE(level.holds(clockDrawerOpen || chestOpen));
}

TEST_F(EntranceHall, TheViewerShowsItsDiceForAMomentAtEveryPress) {
    player.playUntil(taken(viewer));
    player.examine(viewer);
    game.wait(500ms);
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(tapNow("ab1"));
        // The two waits pin the end of the showing to 400 ms: still frame 2 at 399, back on frame
        // 1 a millisecond later. The second press proves that it can be repeated.
        game.wait(399ms);
        EXPECT_EQ(frameOf("panel2.viewer"), 2);
        game.wait(1ms);
        EXPECT_EQ(frameOf("panel2.viewer"), 1);
    }
}

// The viewer is never examined here, so the knob goes on counting.
TEST_F(EntranceHall, ASloppyCircleCountsClockwiseAndNeverBackwards) {
    // Degrees added to the even 30 degree steps. The steps then vary from 0 (30 - 15 - 15) to 59
    // (30 + 15 + 14) but never turn back, and the twelve still add up to 360.
    const double wobble[12] = {0, 14, -12, 15, -15, 9, 13, -14, 15, -8, -15, 11};
    for (const int direction : {1, -1}) {
        for (const double radius : {25, 180, 330}) {
            for (int start = 0; start < 360; start += 7) {
                level.gotoAndStop("bg1");
                level.gotoAndStop("zoom29");
                gripKnob();
                const auto circle = [&] {
                    for (int move = 0; move < 12; ++move) {
                        // The same table, read from its end, moves the pointer in and out by up to
                        // a quarter: a radius of 180 wanders between 135 and 225.
                        game.stage.pointerMove(aboutKnob(start + direction * (30 * move + wobble[move]),
                                                         radius * (1 + wobble[11 - move] / 60)));
                    }
                };
                // The first circle may begin in the middle of a turn.
                circle();
                const int afterFirst = turnsShown();
                // From here on each circle is a whole one, so five more must add exactly five
                // clockwise, and anticlockwise the counter must stay at 0.
                for (int more = 0; more < 5; ++more) circle();
                ASSERT_EQ(turnsShown(), direction < 0 ? 0 : afterFirst + 5)
                    << "from " << start << " degrees at radius " << radius;
                game.stage.pointerUp(aboutKnob(start, radius));
            }
        }
    }
    EXPECT_FALSE(level.holds(t(1)));
}

TEST_F(EntranceHall, AKnobNeedsAllItsTurnsInOneDrag) {
    player.playUntil(handlesFitted);
    player.visit("zoom29");
    gripKnob();
    wind(3);
    EXPECT_EQ(turnsShown(), 3);
    game.stage.pointerMove(aboutKnob(20));
    EXPECT_EQ(level.child("rotatepuz.g1").rotation(), 20);
    // The release is far from the knob and must still end the drag. The moves that follow have no
    // press before them, so they count nothing.
    game.stage.pointerUp({1200, 10});
    wind(1);
    EXPECT_EQ(turnsShown(), 0);
    EXPECT_EQ(level.child("rotatepuz.g1").rotation(), 0);

    gripKnob();
    // Three turns here and three in the dropped drag would make six, so the flag staying false
    // shows that the earlier ones were not kept. Of the next two only one is needed, and the
    // counter stops at 4.
    wind(3);
    EXPECT_FALSE(level.holds(t(1)));
    wind(2);
    EXPECT_TRUE(level.holds(t(1)));
    EXPECT_EQ(turnsShown(), 4) << "success ends the drag";
    game.wait(600ms);
    EXPECT_EQ(view(), "zoom27");
    EXPECT_FALSE(player.canReach("v1"));
    EXPECT_EQ(frameOf("keydraw.locker.jewel1"), 2);
}

TEST_F(EntranceHall, LeavingTheLastKnobEarlyStillOpensTheSafeAndRetiresTheViewer) {
    // Everything before the seal is played except t(1), which the test then earns by hand with
    // four turns.
    playUpTo(taken(seal), {t(1)});
    player.visit("zoom29");
    gripKnob();
    wind(4);
    game.stage.pointerUp(aboutKnob(0));
    // Going back comes straight after the last turn, before the 600 ms that the test above allows
    // for the view to change by itself. A second later the view must still be bg1.
    player.tap("back_btn");
    game.wait(1s);
    EXPECT_EQ(view(), "bg1");

    player.playUntil(taken(seal));
    EXPECT_FALSE(level.strip().contains(viewer));
}

TEST_F(EntranceHall, APanelReopenedOnItsWayOutEndsInView) {
    player.playUntil(photographSeen);
    player.closePanel();
    game.wait(300ms);
    // The panel is tapped open again 300 ms into its closing, so the two movements overlap; the
    // later request must win.
    ASSERT_TRUE(tapNow("stobj13"));
    game.wait(2s);
    EXPECT_EQ(level.child("panel6").position(), (Point{543, 327}));
}

}  // namespace
}  // namespace harlowmere::level9
