// The bakehouse, and through it the rules that levels 4 to 7 share.
#include "levels/level4_7/level4.h"

#include "levels/level4_7/piece_puzzle.h"
#include "support/playing.h"

namespace harlowmere::level4 {
namespace {

class Bakehouse : public Playing<4> {
protected:
    bool shows(const std::string& path) const { return level.child(path).visible(); }

    /// Leaves the safe one press of this dial short of its combination.
    void dialSafeButFor(const std::string& dial) {
        // The full combination is 10, 11, 4, 5 and 17, 3, 2, 18. For "r4" the last digit drops
        // from 5 to 4; for any other name the last sign drops from 18 to 17.
        std::vector digits{10, 11, 4, 5};
        std::vector signs{17, 3, 2, 18};
        --(dial == "r4" ? digits : signs).back();
        // Passing through zoom1 makes zoom18 a new visit even when the round before ended there.
        player.visit("zoom1");
        player.visit("zoom18");
        player.dial("solution3.r", digits);
        player.dial("solution3.a", signs);
    }
};

// The panel is opened with no pause after the return to the room. When that return finishes it
// must not lift the blockers the panel now needs, or hit1 and options could be tapped underneath
// it.
TEST_F(Bakehouse, BlockersStayUnderAPanelOpenedJustAfterReturningToTheRoom) {
    player.playUntil(taken(rustyKnife));
    ASSERT_TRUE(tapNow("back_btn"));
    ASSERT_TRUE(tapNow("stobj3"));
    game.wait(1s);

    EXPECT_FALSE(player.canReach("hit1"));
    EXPECT_FALSE(player.canReach("options"));
    player.closePanel();
    game.wait(1s);
    EXPECT_TRUE(player.canReach("hit1"));
    EXPECT_TRUE(player.canReach("options"));
}

// The last dial and both steps back come without a wait, so the opening is abandoned before its
// flag is set. Playing on must then be able to solve the same lock again.
TEST_F(Bakehouse, ALockLeftBeforeItOpensStaysShutAndCanBeSolvedAgain) {
    player.playUntil(waterDyed);
    player.visit("zoom7");
    player.dial("solution1.s", {6, 10, 11});
    ASSERT_TRUE(tapNow("back_btn"));
    ASSERT_TRUE(tapNow("back_btn"));
    game.wait(1s);
    EXPECT_EQ(view(), "bg1");
    EXPECT_FALSE(level.holds(leftCupboardOpen));

    player.playUntil(leftCupboardOpen);
    EXPECT_EQ(view(), "zoom6");
    EXPECT_FALSE(shows("zss1"));
}

TEST_F(Bakehouse, LeavingTheLockAsTheKeyTurnsEndsTheLevelAtTheDoor) {
    player.playUntil(taken(doorKey));
    player.visit("zoom17");
    player.use(doorKey, "hitstobj7");
    ASSERT_FALSE(level.ended());
    ASSERT_TRUE(tapNow("back_btn"));

    EXPECT_TRUE(level.ended());
    EXPECT_FALSE(shows("back_btn") || shows("zss8"));
    game.wait(1100ms);
    EXPECT_EQ(game.screen(), "escapepage");
}

// The tap at 80ms is ignored, while those from 120ms on count. The dial has 11 frames, so press 1
// shows 2, press 10 shows 11, and press 11 gives 11 % 11 + 1 = 1.
TEST_F(Bakehouse, DialsAreArmedATenthOfASecondAfterTheyAreShownAndWrapRound) {
    player.visit("zoom6");
    ASSERT_TRUE(tapNow("zss1"));
    game.wait(80ms);
    tapNow("solution1.s1");
    EXPECT_EQ(frameOf("solution1.s1"), 1);

    game.wait(40ms);
    for (int press = 1; press <= 11; ++press) {
        tapNow("solution1.s1");
        EXPECT_EQ(frameOf("solution1.s1"), press % 11 + 1);
    }
}

TEST_F(Bakehouse, TheCupboardRefusesItsAnswersBeforeTheirCluesAreOut) {
    player.visit("zoom7");
    player.dial("solution1.s", {6, 10, 11});
    game.wait(1s);
    player.visit("zoom8");
    player.dial("solution2.n", {9, 7, 8, 3});
    game.wait(1s);
    EXPECT_FALSE(level.holds(leftCupboardOpen || rightCupboardOpen));
    EXPECT_EQ(game.adverts.requests, 0);
}

TEST_F(Bakehouse, TheSafeNeedsThePictureAndAllThreePlaques) {
    const std::vector needed{pictureFinished, sackSignsSeen, copperSignSeen, ovenSignSeen};
    for (const Flag missing : needed) {
        // All four flags are set again in each round, because the round before cleared one. The
        // combination is then completed with exactly one of them missing.
        for (const Flag flag : needed) level.set(flag);
        level.clear(missing);
        dialSafeButFor("a4");
        player.tap("solution3.a4");
        game.wait(1s);
        ASSERT_FALSE(level.holds(safeOpen)) << missing.family << missing.number;
    }
}

TEST_F(Bakehouse, OnlyTheGroupThatCompletesTheSafeIsDisarmedAndOnlyItsDigitsAskForAnAdvert) {
    struct Case {
        std::string last, other;
        int adverts;
    };
    player.playUntil(pictureFinished && sackSignsSeen);
    for (const auto& [last, other, adverts] : {Case{"r4", "a4", 1}, Case{"a4", "r4", 0}}) {
        SCOPED_TRACE(last);
        player.visit("bg1");
        // Both rounds run in one game, so the safe that the first round opened has to be shut for
        // the second.
        level.clear(safeOpen);
        dialSafeButFor(last);
        const int before = game.adverts.requests;
        player.tap("solution3." + last);
        EXPECT_EQ(game.adverts.requests - before, adverts);
        // The group of the dial pressed last is disarmed at once. The press on the other group
        // that follows must neither stop the opening nor ask for a further advert.
        EXPECT_FALSE(player.canReach("solution3." + last));

        // Spoiling the combination now comes too late.
        player.tap("solution3." + other);
        game.wait(300ms);
        EXPECT_TRUE(level.holds(safeOpen));
        EXPECT_EQ(view(), "zoom1");
        EXPECT_EQ(game.adverts.requests - before, adverts);
    }
}

TEST_F(Bakehouse, APieceFitsOnlyItsOwnSlotAndStaysSelectedAfterAMiss) {
    player.playUntil(keyBoxOpen);
    player.visit("zoom15");
    EXPECT_FALSE(player.canReach("puzzz.p11"));
    player.playUntil(piecesTippedOut);

    // Choosing p11 takes the selection away from p12. The miss at hitstobj8 leaves p11 selected,
    // so hitstobj7 takes it without another tap on the piece.
    player.tap("puzzz.p12");
    player.tap("puzzz.p11");
    EXPECT_FALSE(level.child("puzzz.p12").glow());
    player.tap("puzzz.hitstobj8");
    EXPECT_FALSE(level.holds(placed(11) || placed(12)));
    EXPECT_TRUE(level.child("puzzz.p11").glow());
    player.tap("puzzz.hitstobj7");
    EXPECT_TRUE(level.holds(placed(11)));
}

TEST_F(Bakehouse, PlacedPiecesShowFromAfarAndOnALaterVisit) {
    player.playUntil(placed(20));
    player.visit("zoom14");
    EXPECT_FALSE(shows("keybox.puz.veil20") || shows("keybox.puz.p20"));
    EXPECT_TRUE(shows("keybox.puz.veil21") && shows("keybox.puz.p21"));

    player.visit("zoom15");
    // Piece 20 is the last one placed, so the two checks change over between 20 and 21: up to 20
    // the k clip has full alpha and the p clip is hidden, and from 21 on it is the other way
    // round.
    for (int piece = firstPiece; piece <= lastPiece; ++piece) {
        EXPECT_EQ(level.child("puzzz.k", piece).alpha() == 1, piece <= 20) << piece;
        EXPECT_EQ(level.child("puzzz.p", piece).visible(), piece > 20) << piece;
    }

    player.playUntil(pictureFinished);
    EXPECT_EQ(frameOf("puzzz"), 1);
    game.wait(400ms);
    EXPECT_EQ(frameOf("puzzz"), 2);
    player.visit("zoom14");
    EXPECT_EQ(frameOf("keybox.puz"), 2);
}

TEST_F(Bakehouse, APanelClosedEarlyLeavesItsStateOnTheIcon) {
    struct Case {
        Flag reached;
        std::string icon;
        int frame;
    };
    // The cases share one game, each playing on from the last. The panel is closed as soon as the
    // flag is reached, so the icon can't depend on an animation having run to its end.
    for (const auto& [reached, icon, frame] :
         {Case{knifeGround, "stobj3", 2}, Case{mouldThawed, "stobj5.obj5", 7},
          Case{tinOpen, "stobj1.obj1", 3}, Case{biscuitTinOpen, "stobj2.obj2", 2}}) {
        player.playUntil(reached);
        player.closePanel();
        EXPECT_EQ(frameOf("storagedevice." + icon), frame) << icon;
    }
    player.finish();
}

}  // namespace
}  // namespace harlowmere::level4
