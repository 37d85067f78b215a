/*
 * Checks where level 5 must refuse the player and what must survive haste or a later visit, such
 * as locks tried before their clue and panels closed in mid-animation. The tests run the
 * walkthrough up to a condition and then try moves of their own. Locks go through one helper,
 * which dials, waits and reports whether the flag was set.
 */
#include "levels/level4_7/level5.h"

#include "support/playing.h"

namespace harlowmere::level5 {
namespace {

class Schoolroom : public Playing<5> {
protected:
    bool opens(const std::string& lockView, const std::string& dials, const std::vector<int>& solution,
               Flag opened) {
        player.visit(lockView);
        player.dial(dials, solution);
        // Without this wait a refusal would look the same as a lock that has not finished opening.
        player.wait(1s);
        return level.holds(opened);
    }
};

TEST_F(Schoolroom, TheStoveLightsOnlyUnderThePan) {
    player.visit("zoom27");
    player.tap("but");
    EXPECT_FALSE(level.holds(stoveLit));
    EXPECT_EQ(frameOf("stw"), 1);
}

TEST_F(Schoolroom, TheDamperNeverTurnsTheStoveBack) {
    player.playUntil(waxMelted);
    player.tap("but");
    player.wait(2s);
    EXPECT_EQ(frameOf("stw"), 10) << "tapped while the wax melts";

    player.visit("bg1");
    player.visit("zoom27");
    player.tap("but");
    EXPECT_EQ(frameOf("stw"), 10) << "tapped on a later visit";
}

TEST_F(Schoolroom, NoLockOpensBeforeItsClueIsOut) {
    EXPECT_FALSE(opens("zoom11", "col.s", {1, 3, 3}, toyChestOpen));
    EXPECT_FALSE(opens("zoom16", "solv2.c", {10, 3, 4}, deskOpen));
    EXPECT_FALSE(opens("zoom30", "solv3.r", {3, 10}, redCabinetOpen));
    EXPECT_FALSE(opens("zoom26", "solv6.m", {3, 8, 4}, appleDoorOpen));
    player.visit("zoom20");
    // This lock has two groups of dials. The first is set here and the second by the helper, so a
    // refusal is not due to a half-entered combination.
    player.dial("solv4.a", {2, 9});
    EXPECT_FALSE(opens("zoom20", "solv4.b", {3, 7}, blueCabinetOpen));
    for (int slate = 1; slate <= 6; ++slate) player.visit("zoom" + std::to_string(slate));
    EXPECT_FALSE(opens("zoom25", "solv5.n", {10, 2, 6, 2}, slateDoorOpen))
        << "the blind still hides the sums";
}

TEST_F(Schoolroom, TheSumsNeedEverySlate) {
    player.playUntil(cl(5));
    EXPECT_FALSE(opens("zoom25", "solv5.n", {10, 2, 6, 2}, slateDoorOpen));
    // The combination refused above is accepted after this one visit, so the missing slate alone
    // made the difference.
    player.visit("zoom6");
    EXPECT_TRUE(opens("zoom25", "solv5.n", {10, 2, 6, 2}, slateDoorOpen));
}

TEST_F(Schoolroom, TheLastMedalOpensTheBoxWhicheverItIs) {
    player.playUntil(matRolled);
    const int adverts = game.adverts.requests;
    player.visit("zoom23");
    // One medal leaves the view at zoom23. The second moves it to zoom21 and asks for exactly one
    // advert, counted from the total before either was used.
    player.use(silverMedal, "hitstobj7");
    player.wait(1s);
    EXPECT_EQ(view(), "zoom23");

    player.use(goldMedal, "hitstobj6");
    player.wait(1s);
    EXPECT_EQ(view(), "zoom21");
    EXPECT_EQ(game.adverts.requests, adverts + 1);
    EXPECT_TRUE(player.canReach("thing3"));
    EXPECT_FALSE(player.canReach("zss4"));
}

TEST_F(Schoolroom, IconsShowWhatWasDoneInTheirPanels) {
    player.playUntil(taken(goldMedal));
    player.closePanel();
    ASSERT_EQ(frameOf("storagedevice.stobj5.obj5"), 2);
    EXPECT_FALSE(player.clip("obj5.t1").visible());
    EXPECT_TRUE(player.clip("obj5.t2").visible());

    // Closed in mid-cut.
    player.playUntil(appleCut);
    player.closePanel();
    // The icon is already on the finished frame when the panel closes; the apple inside the panel
    // must end on the same frame.
    EXPECT_EQ(frameOf("storagedevice.stobj7.obj7"), 5);
    player.wait(1s);
    EXPECT_EQ(frameOf("panel7_mc.apple"), 5);
}

TEST_F(Schoolroom, TheTrainCanBeTakenFromAcrossTheRoom) {
    player.playUntil(toyChestOpen);
    player.visit("bg1");
    player.take(train);
    EXPECT_TRUE(level.strip().contains(train));
    player.visit("zoom11");
    EXPECT_FALSE(player.canReach("thing2"));
}

}  // namespace
}  // namespace harlowmere::level5
