/*
 * Checks level 6 where actions overlap or come in an unexpected order: two tiles landing together,
 * a panel shut before its puzzle has settled, a retreat while the key turns. Tiles are read by
 * their rotation and pieces by frame and glow, with the flags showing whether the level has
 * accepted the result. The waits are part of the tests, since several checks look at a state that
 * lasts only a fraction of a second.
 */
#include "levels/level4_7/level6.h"

#include <set>

#include "support/playing.h"

namespace harlowmere::level6 {
namespace {

using testing::ElementsAre;

class DiningRoom : public Playing<6> {
protected:
    static std::string tile(int number) { return "puzz.puz.m" + std::to_string(number); }
    double angleOf(int number) const { return level.child(tile(number)).rotation(); }
    void turnTo(int number, double angle) {
        // Three quarter turns reach any angle from any other: 90 gets to 0 by way of 180 and -90.
        // The wait after each press matters, because a tile that is still turning ignores the next
        // one.
        for (int presses = 0; presses < 3 && angleOf(number) != angle; ++presses) {
            ASSERT_TRUE(tapNow(tile(number)));
            game.wait(350ms);
        }
        ASSERT_EQ(angleOf(number), angle);
    }
    void pressPieces(std::initializer_list<int> numbers) {
        for (const int number : numbers) player.tap("match1.p" + std::to_string(number));
    }
};

TEST_F(DiningRoom, NoLockOpensBeforeItsClueCanBeKnown) {
    const struct {
        std::string view;
        std::string dials;
        std::vector<int> solution;
        Flag opens;
    } locks[] = {{"zoom4", "solve1.s", {8, 6, 9}, sideboardOpen},
                 {"zoom6", "solve2.c", {3, 1, 2}, lowerDresserOpen},
                 {"zoom12", "solve3.r", {2, 1, 3}, cabinetOpen},
                 {"zoom15", "solve4.d", {1, 4, 2, 3}, upperDresserOpen}};
    for (const auto& lock : locks) {
        player.visit(lock.view);
        player.dial(lock.dials, lock.solution);
        game.wait(1s);
        EXPECT_FALSE(level.holds(lock.opens)) << lock.view;
    }
    EXPECT_EQ(game.adverts.requests, 0);
}

// The 48 angles seen over three visits are -90, 90 and 180 but never 0, so no tile starts upright,
// and the three deals all differ. Going by bg1 makes each of them a new visit.
TEST_F(DiningRoom, TilesStartAskewAtEveryVisitAndTurnOneQuarterClockwise) {
    std::set<std::vector<double>> deals;
    std::set<double> angles;
    for (int visit = 0; visit < 3; ++visit) {
        player.visit("bg1");
        player.visit("zoom10");
        std::vector<double> deal;
        for (int number = 1; number <= 16; ++number) deal.push_back(angleOf(number));
        angles.insert(deal.begin(), deal.end());
        deals.insert(deal);
    }
    EXPECT_THAT(angles, ElementsAre(-90, 90, 180));
    EXPECT_EQ(deals.size(), 3U);

    turnTo(1, 180);
    tapNow(tile(1));
    game.wait(100ms);
    // From 180 the turn carries on from -180 towards -90 and does not sweep back through 0. The
    // second tap, at 100ms, must be ignored; had it counted, the tile would not stop at -90.
    EXPECT_THAT(angleOf(1), testing::AllOf(testing::Gt(-180), testing::Lt(-90))) << "the short way round";
    tapNow(tile(1));
    game.wait(1s);
    EXPECT_EQ(angleOf(1), -90) << "a turning tile takes no press";
}

TEST_F(DiningRoom, TwoTilesThatLandTogetherSolveThePictureOnce) {
    player.visit("zoom10");
    // Tiles 1 and 16 are left one press short, so the picture can't come right before both have
    // landed. At 350ms the advert has been requested but tilesUpright is not set yet, and tile 6
    // no longer turns.
    for (int number = 1; number <= 16; ++number) turnTo(number, number == 1 || number == 16 ? -90 : 0);
    tapNow(tile(1));
    tapNow(tile(16));
    game.wait(350ms);
    EXPECT_EQ(game.adverts.requests, 1);
    EXPECT_FALSE(level.holds(tilesUpright));

    tapNow(tile(6));
    game.wait(100ms);
    EXPECT_EQ(angleOf(6), 0);
    game.wait(200ms);
    EXPECT_TRUE(player.canReach("thing9"));
}

TEST_F(DiningRoom, AWrongPairIsForgottenAndAHeldPieceOutlastsThePanel) {
    player.playUntil(taken(pictureBox));
    player.examine(pictureBox);
    // 1 and 2 are a wrong pair and both are dropped; if 2 were still held, 11 would match it. The
    // second 11 lets go of the first, so 9 starts a new pair and is the only piece glowing. Piece
    // 1 completes that pair after the panel has been closed and reopened.
    pressPieces({1, 2, 11, 11, 9});
    for (const std::string piece : {"p1", "p2", "p9", "p11"}) {
        EXPECT_EQ(frameOf("panel2_mc.match1." + piece), 1) << piece;
        EXPECT_EQ(player.clip(piece).glow().has_value(), piece == "p9") << piece;
    }
    player.closePanel();
    player.examine(pictureBox);
    pressPieces({1});
    EXPECT_EQ(frameOf("panel2_mc.match1.p1"), 2);
    EXPECT_EQ(frameOf("panel2_mc.match1.p9"), 2);
}

TEST_F(DiningRoom, ThePictureBoxShowsOpenInTheStripThoughItsPanelWasShutFirst) {
    player.playUntil(taken(pictureBox));
    player.examine(pictureBox);
    pressPieces({1, 9, 2, 11, 3, 10, 4, 12, 5, 7, 6, 8});
    player.closePanel();
    // The panel is already shut while the flag is still unset, so the icon has to change later,
    // without the panel in view.
    ASSERT_FALSE(level.holds(picturesPaired));
    game.wait(400ms);
    EXPECT_EQ(frameOf("storagedevice.stobj2.obj2"), 2);
}

TEST_F(DiningRoom, ShuttingThePanelFinishesCuttingTheCake) {
    player.playUntil(cakeCut);
    ASSERT_LT(frameOf("panel1_mc.cake"), 4);
    player.closePanel();
    EXPECT_EQ(frameOf("storagedevice.stobj1.obj1"), 7);
    game.wait(300ms);
    EXPECT_EQ(frameOf("panel1_mc.cake"), 7);
}

TEST_F(DiningRoom, TheHalfCrestsShareAPlaceButNotAFlag) {
    player.playUntil(taken(wholeCrest));
    player.visit("zoom13");
    player.use(wholeCrest, "hitstobj7");
    player.use(leftHalfCrest, "hitstobj6");
    player.use(rightHalfCrest, "hitstobj7");
    player.visit("bg1");
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_THAT((std::vector{frameOf("cup7.shape.h1"), frameOf("cup7.shape.h2"), frameOf("cup7.shape.h3")}),
                ElementsAre(1, 1, 2));
    EXPECT_FALSE(level.holds(use(6) || use(7)));
}

TEST_F(DiningRoom, FromTheRoomAKeyholeLeadsCloserOrTakesItsKey) {
    tapNow("hitstobj8");
    EXPECT_EQ(view(), "zoom5");

    player.playUntil(taken(iceChestKey));
    player.visit("bg1");
    // With nothing in hand the same tap led to zoom5. With the key selected it is spent on the
    // lock and the view stays at bg1.
    player.select(iceChestKey);
    tapNow("hitstobj8");
    game.wait(350ms);
    EXPECT_EQ(view(), "bg1");
    EXPECT_TRUE(player.canReach("thing16"));
}

TEST_F(DiningRoom, BackingAwayFromTheTurningKeyEndsTheLevelOnce) {
    player.playUntil(taken(doorKey));
    player.visit("zoom19");
    player.use(doorKey, "hitstobj9");
    ASSERT_EQ(view(), "zoom19");
    tapNow("back_btn");
    EXPECT_EQ(frameOf("door"), 3);
    EXPECT_FALSE(player.canReach("back_btn"));
    game.wait(1050ms);
    EXPECT_EQ(game.screen(), "escapepage");
}

}  // namespace
}  // namespace harlowmere::level6
