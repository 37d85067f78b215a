/*
 * Checks level 2 away from its usual path: locks tried too early, close-ups reached by different
 * roads, panels shut halfway. Several tests set or clear flags by hand to reach a state without
 * playing to it, and then ask the level what it allows.
 */
#include "levels/level2_3/level2.h"

#include "support/playing.h"

namespace harlowmere::level2 {
namespace {

// playUpTo stops before the move that would set a flag, while player.playUntil stops once it
// holds. The flag given to playUpTo has to be one that a coming move sets, or the loop runs past
// the last move.
class Level2 : public Playing<2> {
protected:
    /// Plays the walkthrough up to the move that would set the flag.
    void playUpTo(Flag flag) {
        while (!player.nextMove()->done.holdsIn({flag})) player.play(*player.nextMove());
    }
    void tapAll(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) player.tap(path);
    }
};

TEST_F(Level2, LocksRefuseTheirCombinationsBeforeTheirClues) {
    struct Lock {
        std::string view;
        std::string dials;
        std::vector<int> solution;
        Flag opens;
    };
    // Set by hand and not played to, so that no clue has been seen when the loop begins.
    level.set(matFolded);
    for (const Lock& lock :
         {Lock{"s5", "puz.s", {3, 4, 6, 2, 5}, trunkOpen}, Lock{"s10", "puzz.s", {4, 3, 1, 2}, lowerDoorOpen},
          Lock{"s30", "pu.s", {3, 9, 10, 2}, drawerOpen}, Lock{"s24", "puzzlenum.s", {2, 1, 3, 3}, chestOpen},
          Lock{"s27", "mc_pu.s", {2, 1, 3}, floorSafeOpen}}) {
        player.visit(lock.view);
        player.dial(lock.dials, lock.solution);
        player.wait(1s);
        EXPECT_FALSE(level.holds(lock.opens)) << lock.view;
    }
}

TEST_F(Level2, CloseUpsWorkByWhateverRoadTheyWereReached) {
    // backTo need not be where the road began: from s29 two taps lead to s1, and back from there
    // leads to pg1.
    struct Road {
        std::string from;
        std::vector<std::string> taps;
        std::string arrivesAt;
        std::string backTo;
    };
    for (const Flag flag : {quiltTurned, mattressCut, matFolded}) level.set(flag);
    for (const Road& road :
         {Road{"s29", {"hit3s29", "hits12"}, "s1", "pg1"}, Road{"s20", {"hit4s20", "hits15"}, "s10", "pg2"},
          Road{"s20", {"hit7s20", "hits23"}, "s24", "pg2"}, Road{"pg2", {"hitma", "hit1s20"}, "s8", "pg2"},
          Road{"pg2", {"hitm", "hits26"}, "s27", "pg2"}, Road{"s29", {"hit5s29", "object4"}, "s7", "pg1"}}) {
        player.visit(road.from);
        tapAll(road.taps);
        EXPECT_EQ(view(), road.arrivesAt);
        player.tap("back_btn");
        EXPECT_EQ(view(), road.backTo) << "from " << road.arrivesAt;
    }
}

TEST_F(Level2, BackFromTheTrunkAlwaysLeadsSomewhereElse) {
    player.visit("s3");
    player.tap("back_btn");
    EXPECT_EQ(view(), "s6");

    // This time the player is at s6 itself when the trunk opens, so back must not lead to s6
    // again.
    player.playUntil(trunkOpen);
    ASSERT_EQ(view(), "s6");
    player.tap("back_btn");
    EXPECT_EQ(view(), "pg1");
}

TEST_F(Level2, TheRightWheelTurnsTheLeftOneToo) {
    level.set(wheelFitted);
    player.visit("s1");
    const auto windows = [this] { return std::pair(frameOf("strongbox.p.z1"), frameOf("strongbox.p.z2")); };
    player.tap("p.s1");
    EXPECT_EQ(windows(), std::pair(2, 1));
    // p.s2 moves both windows by one, from (2, 1) to (3, 2), where p.s1 moved only the first.
    player.tap("p.s2");
    EXPECT_EQ(windows(), std::pair(3, 2));

    tapAll({"p.s1", "p.s1", "p.s1", "p.s1", "p.s2"});
    player.wait(100ms);
    EXPECT_EQ(view(), "s12");
    EXPECT_TRUE(player.canReach("object27"));
}

TEST_F(Level2, TheTrayWantsAllFiveSlatsAndEachChosenAfresh) {
    playUpTo(slatLaid(1));
    player.examine(tray);
    level.clear(wd(3));
    // Refused while wd(3) is missing, but the slats stay selected, so the tap on w1 below lays the
    // first. That uses up the choice, and w2 gets nothing.
    player.use(slats, "w1");
    EXPECT_FALSE(level.holds(slatLaid(1)));

    level.set(wd(3));
    tapAll({"w1", "w2"});
    EXPECT_TRUE(level.holds(slatLaid(1) && !slatLaid(2)));
    player.closePanel();
    EXPECT_EQ(level.strip().icon(tray).currentFrame(), 2);
}

TEST_F(Level2, ASolvedPictureStaysSolvedAndTheLadderWaitsForItsCameo) {
    player.playUntil(pictureWhole);
    player.visit("s20");
    player.use(ladder, "ldr");
    EXPECT_TRUE(level.strip().contains(ladder));
    EXPECT_FALSE(level.child("cot_mc.hooks").visible());

    player.visit("s19");
    EXPECT_EQ(frameOf("cot_mc.photo.c3"), 13);
    EXPECT_FALSE(player.canReach("photo.c3"));
}

TEST_F(Level2, TheBottleBreaksEvenIfItsPanelIsShutAtTheBlow) {
    player.playUntil(taken(mallet));
    player.examine(bottle);
    player.use(mallet, "bottle");
    // The blow takes a moment to count: the flag is still unset after this, and must be set 300ms
    // later although the panel is gone.
    player.closePanel();
    ASSERT_FALSE(level.holds(bottleBroken));
    player.wait(300ms);

    player.examine(bottle);
    EXPECT_TRUE(player.canReach("object17"));
    EXPECT_TRUE(level.strip().contains(mallet)) << "the money-box still needs it";
}

}  // namespace
}  // namespace harlowmere::level2
