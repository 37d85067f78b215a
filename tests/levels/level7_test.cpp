/*
 * Checks that level 7 opens its locks only after their clues, and that its compartments, icons and
 * door reach their final state even when the player leaves or closes a panel early. Combinations
 * are entered group by group through one helper, then judged by flags, view and strip. Advert
 * totals are compared with a count taken beforehand, as the walkthrough moves played first may
 * have requested some.
 */
#include "levels/level4_7/level7.h"

#include "support/playing.h"

namespace harlowmere::level7 {
namespace {

class Conservatory : public Playing<7> {
protected:
    /// Enters the combination afresh, and gives the lock time to open.
    void enter(const std::string& view, const std::vector<DialLock::Group>& dials) {
        player.visit("bg1");
        player.visit(view);
        // Groups are dialled in the order given, so the caller decides which one completes the
        // lock.
        for (const DialLock::Group& group : dials) player.dial(group.stem, group.solution);
        game.wait(1s);
    }

    int iconFrame(Item item) const {
        return level.strip().icon(item).child("obj", item.number).currentFrame();
    }
};

// Each lock gets the same combination twice in one game: first one move before its clue is
// complete, where it must refuse, then just after, where it must open. The rows play on from one
// another.
TEST_F(Conservatory, EachLockWaitsForTheWholeOfItsClue) {
    const struct {
        std::string view;
        std::vector<DialLock::Group> dials;
        Flag oneMoveShort;
        Flag clueShown;
        Flag opens;
    } locks[] = {
        {"zoom17", {{"c", {1, 3, 2}}}, taken(kettle), lampLit, pedestalOpen},
        {"zoom10", {{"r", {9, 9, 9}}, {"a", {2, 14}}}, trayOut(5), taken(card), seedCupboardOpen},
        {"zoom12", {{"s", {8, 7, 11}}}, starCompartmentOpen, moonCompartmentOpen, teaCupboardOpen},
    };
    enter("zoom15", {{"n", {2, 1, 3}}});
    EXPECT_FALSE(level.holds(benchOpen)) << "with the cage still covered";
    player.visit("bg1");

    for (const auto& lock : locks) {
        player.playUntil(lock.oneMoveShort);
        enter(lock.view, lock.dials);
        EXPECT_FALSE(level.holds(lock.opens)) << lock.view;
        player.playUntil(lock.clueShown);
        enter(lock.view, lock.dials);
        EXPECT_TRUE(level.holds(lock.opens)) << lock.view;
    }
}

TEST_F(Conservatory, ACompartmentOpensOverItsUseAreaAndComesToRestOpen) {
    player.playUntil(moonFitted);
    ASSERT_TRUE(tapNow("pr3"));
    game.wait(300ms);
    EXPECT_EQ(frameOf("teabox.t1"), 3);
    game.wait(1s);
    // Ten looks 125ms apart cover more than a second, so a clip that was still looping would be
    // caught off frame 10.
    for (int look = 0; look < 10; ++look) {
        EXPECT_EQ(frameOf("teabox.t1"), 10);
        game.wait(125ms);
    }

    ASSERT_TRUE(tapNow("pr2"));
    player.visit("bg1");
    EXPECT_EQ(frameOf("teabox.t2"), 10) << "left before it had moved";
    EXPECT_EQ(frameOf("teabox.t3"), 2);
}

TEST_F(Conservatory, LeavingTheLeafLockerAsItOpensLosesOnlyTheAdvert) {
    player.playUntil(taken(leafToken));
    const int adverts = game.adverts.requests;
    player.visit("zoom18");
    player.use(leafToken, "hitstobj5");
    EXPECT_EQ(frameOf("lock.l2.sh1"), 2);
    // Leaves in the same instant as the token is used. The locker must be open on the next visit,
    // but the advert that would have followed is not made up for.
    player.visit("bg1");
    player.visit("zoom18");
    game.wait(1s);

    EXPECT_EQ(game.adverts.requests, adverts);
    EXPECT_TRUE(player.canReach("thing14"));
}

TEST_F(Conservatory, TheSeedLockAsksForNoAdvertWhenADigitCompletesIt) {
    player.playUntil(taken(card));
    const int adverts = game.adverts.requests;
    // The r group comes last, so it is what completes the lock.
    enter("zoom10", {{"a", {2, 14}}, {"r", {9, 9, 9}}});

    EXPECT_EQ(view(), "zoom9");
    EXPECT_FALSE(level.strip().contains(card));
    EXPECT_EQ(game.adverts.requests, adverts);
}

TEST_F(Conservatory, AnIconShowsHowFarItsItemHasBeenOpened) {
    player.playUntil(wrappingOff(2));
    player.closePanel();
    EXPECT_EQ(iconFrame(parcel), 3);

    player.playUntil(trayOut(3));
    player.closePanel();
    EXPECT_EQ(iconFrame(seedCase), 5);

    player.playUntil(jarUncorked);
    // Makes sure the cork is still moving, as the icon's frame 4 would prove little once the
    // animation had ended.
    ASSERT_LT(frameOf("panel1_mc.bat"), 4);
    player.closePanel();
    EXPECT_EQ(iconFrame(jar), 4) << "closed while the cork was being drawn";
}

TEST_F(Conservatory, BackingAwayFromTheTurningKeyStillEndsTheLevel) {
    player.playUntil(taken(doorKey));
    player.visit("zoom21");
    player.use(doorKey, "hitstobj7");
    ASSERT_TRUE(tapNow("back_btn"));

    EXPECT_EQ(frameOf("foor"), 3);
    game.wait(1100ms);
    EXPECT_EQ(game.screen(), "escapepage");
}

}  // namespace
}  // namespace harlowmere::level7
