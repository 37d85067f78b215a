/*
 * Plays level 1, often up to a chosen point of its walkthrough, and then tries wrong orders, early
 * exits and repeated visits. State is read back through clip frames, the strip's items and the
 * paths that a tap can reach. Where a delay matters, the waits pin it to the millisecond.
 */
#include "levels/level1/level1.h"

#include "levels/common/one_room_level.h"
#include "support/playing.h"

namespace harlowmere::level1 {
namespace {

using testing::ElementsAre;

class Kitchen : public Playing<1> {
protected:
    // Cast to a reference, so a level of another type throws instead of giving null.
    std::optional<Item> selection() const { return dynamic_cast<OneRoomLevel&>(level).selection(); }
};

TEST_F(Kitchen, TheCupboardOpensOnlyOnceTheTinsWereSeenAndForgetsAHalfSetCombination) {
    player.visit("page3");
    // The combination is right, as its second use below shows, yet the cupboard stays shut until
    // page2 was seen.
    player.dial("g", {4, 2, 5, 3});
    EXPECT_EQ(frameOf("zink_mc.cupboard"), 1);
    player.visit("page2");
    player.visit("page3");
    EXPECT_EQ(frameOf("zink_mc.cupboard.g1"), 1);
    player.dial("g", {4, 2, 5, 3});
    EXPECT_EQ(frameOf("zink_mc.cupboard"), 2);
    EXPECT_EQ(game.adverts.requests, 0);
}

TEST_F(Kitchen, AMissKeepsTheSelectionAndFruitWaitsForTheStillLife) {
    player.playUntil(taken(orange));
    player.visit("page2");
    player.use(orange, "or_mc");
    EXPECT_EQ(frameOf("ydraw_mc.or_mc"), 1);
    player.visit("page5");
    player.visit("page2");
    // The orange is still selected from before both visits; this tap misses, and the next one on
    // or_mc needs no new selection.
    player.tap("ba_mc");
    EXPECT_EQ(selection(), orange);
    EXPECT_TRUE(level.strip().icon(orange).glow());
    player.tap("or_mc");
    EXPECT_EQ(frameOf("ydraw_mc.or_mc"), 2);
    EXPECT_EQ(selection(), std::nullopt);
    EXPECT_THAT(level.strip().items(), ElementsAre(yellowGem, emptyCan));
}

TEST_F(Kitchen, TheRoomShowsWhatWasDoneInTheCloseUpsButTakesNoTapsForThem) {
    player.playUntil(canFilled);
    player.visit("bg1");
    EXPECT_EQ(frameOf("cooker_mc"), 4);
    EXPECT_FALSE(level.child("zink_mc.cupboard.object12").visible());
    EXPECT_TRUE(level.child("zink_mc.zink1_mc.object8").visible());
    EXPECT_FALSE(player.canReach("object8"));
    EXPECT_FALSE(level.child("back_btn").visible());
}

TEST_F(Kitchen, TheBookPanelLeavesOnlyItselfAndTheStripUsable) {
    player.playUntil(taken(recipeBook));
    player.examine(recipeBook);
    for (const char* covered : {"options", "back_btn", "obj5"})
        EXPECT_FALSE(player.canReach(covered)) << covered;
    player.tap("book.book");
    // The strip still answers while the panel is up, and the choice outlasts closing it.
    player.select(matches);
    player.closePanel();
    EXPECT_EQ(selection(), matches);
    EXPECT_EQ(level.strip().icon(recipeBook).currentFrame(), 2);
    EXPECT_TRUE(player.canReach("options"));
}

TEST_F(Kitchen, BackIsHiddenWhileTheCanFills) {
    player.playUntil(tapMended);
    tapNow("tab_mc");
    // 999ms and then 1ms put the return of the button at exactly one second.
    game.wait(999ms);
    EXPECT_FALSE(player.canReach("back_btn"));
    game.wait(1ms);
    EXPECT_TRUE(player.canReach("back_btn"));
    EXPECT_TRUE(player.canReach("object8"));
}

TEST_F(Kitchen, TheBoxDealsAfreshAtEachVisitAndOpensEvenIfLeftAtOnce) {
    player.playUntil(boxUnlocked);
    // These two taps are abandoned, so the next visit has to start from a new deal and not from
    // them.
    for (const char* tile : {"p1", "p6"}) player.tap(tile);
    player.visit("bg1");
    player.visit("puzzle2");
    EXPECT_EQ(frameOf("fbox_mc.pu.p1"), 6);
    // back_btn follows the last tile at once, before the box is seen to open; the next visit must
    // still find it open.
    for (const char* tile : {"p3", "p3", "p1", "p6", "p2", "p4", "p2", "p5", "p2", "p3", "back_btn"})
        ASSERT_TRUE(tapNow(tile));
    game.wait(100ms);
    EXPECT_EQ(view(), "bg1");
    player.visit("puzzle2");
    EXPECT_EQ(frameOf("fbox_mc"), 4);
}

TEST_F(Kitchen, ThePlateTakesEachQuartersTilesInAnyOrder) {
    player.playUntil(plateTilesOut);
    player.tap("e1");
    EXPECT_TRUE(player.clip("e1").glow());
    EXPECT_LT(player.clip("e1").alpha(), 1) << "a held tile is lifted";
    player.tap("e1");
    EXPECT_FALSE(player.clip("e1").glow());
    EXPECT_EQ(player.clip("e1").alpha(), 1);
    // Numbers in one group of four leave the same remainder when divided by 4, such as 13, 9, 5
    // and 1, so each quarter has its own tiles, here out of order.
    player.swapTiles("e", {13, 9, 5, 1, 8, 4, 16, 12, 14, 2, 10, 6, 7, 15, 3, 11});
    game.wait(202ms);
    EXPECT_TRUE(player.canReach("object14"));
}

TEST_F(Kitchen, AnItemThatIsRetiredWhileItsPanelIsInNeverComesBack) {
    player.playUntil(taken(recipeBook));
    player.examine(recipeBook);
    // The book is in its panel at this time, and closing the panel must not put its icon back.
    level.retire(recipeBook);
    player.closePanel();
    EXPECT_FALSE(level.strip().icon(recipeBook).visible());
}

TEST_F(Kitchen, WithEverySlotFullAnItemIsLeftLying) {
    // The kitchen has fewer items than slots, so the strip is filled with strangers.
    for (int number = 100; !level.strip().full(); ++number) level.strip().add({number});
    player.visit("page1");
    player.take(orange);
    EXPECT_TRUE(player.canReach("object3"));
    EXPECT_FALSE(level.holds(taken(orange)));
    game.stage.takeFaults();
}

TEST_F(Kitchen, TheEndRunsOnceAndAlwaysHandsOver) {
    player.playUntil(taken(doorKey));
    player.visit("page6");
    player.use(doorKey, "ldoor_mc");
    game.wait(950ms);
    ASSERT_TRUE(level.ended());
    EXPECT_FALSE(player.canReach("options"));
    game.wait(500ms);
    level.gotoAndStop("page1");
    // A second end halfway must not restart the count: the last screen still comes 1000ms after
    // the end was seen, not 1500ms.
    level.end();
    EXPECT_FALSE(player.canReach("back_btn"));
    game.wait(499ms);
    EXPECT_EQ(game.screen(), "addlevel");
    game.wait(1ms);
    EXPECT_EQ(game.screen(), "escapepage");
}

}  // namespace
}  // namespace harlowmere::level1
