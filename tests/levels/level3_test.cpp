/*
 * Drives level 3 through a simulated player and checks what happens off the walkthrough's straight
 * line: items used too early or twice, locks dialled before their clue, and retreats at awkward
 * moments. The tests reach their starting point by playing walkthrough moves, picked by name or
 * run up to a condition. They then act on their own and look at flags, strip items, clip frames
 * and the current view.
 */
#include "levels/level2_3/level3.h"

#include "support/playing.h"

namespace harlowmere::level3 {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Level3 : public Playing<3> {
protected:
    /// Plays only the walkthrough's moves of these names.
    void play(std::initializer_list<std::string> names) {
        const std::vector<Move>& moves = player.walkthrough().moves;
        for (const std::string& name : names) {
            const auto move = std::ranges::find(moves, name, &Move::name);
            // A fatal assertion leaves only this helper: the end iterator is never dereferenced,
            // but the calling test carries on after a name that isn't found.
            ASSERT_NE(move, moves.end()) << name;
            player.play(*move);
        }
    }

    /// Uses the item from the room, hurries into the close-up and taps the target there too.
    void useTwice(Item item, const std::string& room, const std::string& target, const std::string& hotspot) {
        player.visit(room);
        // The expected strip is worked out before the use: the same items in the same order, less
        // the one that is spent. A second tap that cost another item would show up as a
        // difference.
        std::vector<Item> others = items();
        std::erase(others, item);
        player.use(item, target);
        ASSERT_TRUE(tapNow(hotspot));
        ASSERT_TRUE(tapNow(target));
        player.wait(1s);
        EXPECT_EQ(items(), others);
    }

    const std::vector<Item>& items() const { return level.strip().items(); }
};

// The card is read first, so its held flag is already set when the knife is selected. Leaving by
// back_btn or by backbutton must clear the knife's flag alone, which is why the last line can find
// both set together.
TEST_F(Level3, LeavingAViewPutsThePlainItemDownButAReadCardStaysRead) {
    play({"s5: tap lock", "s5: take 10", "s16: tap shoe", "s16: take 9"});
    player.examine(card);
    player.closePanel();

    player.visit("s5");
    player.select(knife);
    player.tap("back_btn");
    EXPECT_FALSE(level.holds(held(knife))) << "back";

    player.select(knife);
    player.tap("backbutton");
    EXPECT_FALSE(level.holds(held(knife))) << "the arrow";
    ASSERT_TRUE(level.strip().icon(knife).glow());
    EXPECT_EQ(level.strip().icon(knife).glow()->colour, 0xFFFFCCu) << "the pale mark of the item put down";

    player.select(knife);
    EXPECT_TRUE(level.holds(held(knife) && held(card)));
}

TEST_F(Level3, ASecondUseCostsNoOtherItemAndTheCloseUpKeepsUp) {
    player.playUntil(appleMoved);
    useTwice(knife, "pg1", "app1", "hit1");
    EXPECT_TRUE(player.canReach("applehit"));

    player.playUntil(taken(hammer));
    useTwice(hammer, "pg2", "box", "hit6");
    EXPECT_TRUE(player.canReach("object14"));
    EXPECT_TRUE(player.canReach("back_btn"));
}

TEST_F(Level3, ATargetTappedFromTheRoomWithoutItsItemOpensItsCloseUp) {
    const struct {
        std::string room, target, closeUp;
    } rows[] = {{"pg1", "spider1", "s6"}, {"pg2", "box", "s18"}, {"pg2", "keyhole", "s17"}};
    for (const auto& [room, target, closeUp] : rows) {
        player.visit(room);
        player.tap(target);
        EXPECT_EQ(view(), closeUp);
        player.tap(target);
        EXPECT_TRUE(player.canReach(target));
        player.tap("back_btn");
        EXPECT_EQ(view(), room);
    }
}

TEST_F(Level3, CloseUpsReachedStraightFromARoomLeadBackToIt) {
    player.playUntil(webSwept);
    const struct {
        std::string room, control, closeUp;
    } rows[] = {{"pg1", "spihit", "s26"}, {"pg1", "applehit", "s10"}, {"pg2", "wheel", "s1"}};
    for (const auto& [room, control, closeUp] : rows) {
        player.visit(room);
        player.tap(control);
        EXPECT_EQ(view(), closeUp);
        player.tap("back_btn");
        EXPECT_EQ(view(), room);
    }
}

TEST_F(Level3, NoLockOpensBeforeItsClueHasBeenSeen) {
    // Having the card is not reading it.
    play({"s16: tap shoe", "s16: take 9"});
    const struct {
        std::string view, dials;
        std::vector<int> solution;
        Flag opens;
    } locks[] = {{"s7", "puzz.s", {1, 3, 2, 4}, cabinetOpen},
                 {"s14", "puzle2.s", {4, 1, 3, 2}, cardBoxOpen},
                 {"s12", "measure.s", {3, 6, 4, 2}, lockerOpen}};
    for (const auto& lock : locks) {
        player.visit(lock.view);
        player.dial(lock.dials, lock.solution);
        // Gives a lock that did accept the combination time to open, so that the check can't pass
        // merely by being early.
        player.wait(1s);
        EXPECT_FALSE(level.holds(lock.opens)) << lock.view;
    }
}

// The nozzle is tried first and refused, which leaves the strip as it was. Then the oil takes the
// icon to frame 2 and the nozzle takes it to frame 3.
TEST_F(Level3, TheBottleTakesOilBeforeItsNozzleAndItsIconFollows) {
    play({"s3: take 1", "s5: take 4", "s4: take 2"});
    player.examine(bottle);
    player.use(nozzle, "pobj1");
    EXPECT_THAT(items(), ElementsAre(bottle, nozzle, mintOil));

    for (int frame = 2; const Item part : {mintOil, nozzle}) {
        player.examine(bottle);
        player.use(part, "pobj1");
        player.closePanel();
        EXPECT_EQ(frameOf("inventory.obj1"), frame++);
    }
    play({"take the spray"});
    player.closePanel();
    EXPECT_THAT(items(), ElementsAre(spray));
}

// Three planks are not enough to start, so w1 stays on frame 1 until wood4 has been collected too.
// With w1 filled, w2 takes nothing until the planks are selected again.
TEST_F(Level3, TheBridgeWaitsForAllFourPlanksAndAFilledGapTakesNoOther) {
    play({"s5: take 6", "s16: take 5", "fit the head", "take the hammer", "s18: use 12 on box",
          "s18: take 14", "s17: use 14 on keyhole", "s8: tap wood1", "s19: tap wood2", "s20: tap wood3"});
    player.visit("s1");
    player.use(planks, "w1");
    EXPECT_EQ(frameOf("planks.w1"), 1);

    play({"s21: tap wood4", "s1: use 15 on w1"});
    player.tap("w2");
    EXPECT_EQ(frameOf("planks.w2"), 1) << "each plank is chosen afresh";

    player.visit("pg2");
    player.visit("s1");
    // The planks are in hand when the filled w1 is tapped. That tap must not count as a placement:
    // w2, w3 and w4 still have to bring the bridge to frame 6 before the planks leave the strip.
    player.select(planks);
    tapNow("w1");
    play({"s1: use 15 on w2", "s1: use 15 on w3", "s1: use 15 on w4"});
    EXPECT_EQ(frameOf("planks"), 6);
    EXPECT_THAT(items(), Not(Contains(planks)));
}

TEST_F(Level3, AGemFitsOnlyItsOwnPlaceAndOnlyOnceTheUrnIsOpen) {
    player.playUntil(stagMoved);
    EXPECT_EQ(view(), "pg2");
    player.visit("s23");
    player.use(blueGem, "d1");
    play({"open the urn"});
    player.closePanel();
    player.use(blueGem, "d2");
    EXPECT_THAT(items(), Contains(blueGem));

    // No new selection is made here, so this works only if the gem stayed in hand after the
    // refusal at d2.
    player.tap("d1");
    EXPECT_THAT(items(), Not(Contains(blueGem)));
}

// Backs out 400ms after the key is tapped, with two taps in a row. At 650ms the view is pg3, and a
// second later the escape page must be up all the same.
TEST_F(Level3, TheDoorEndsTheLevelEvenIfThePlayerBacksAway) {
    player.playUntil(keyInDoor);
    ASSERT_TRUE(tapNow("key1"));
    player.wait(400ms);
    ASSERT_TRUE(tapNow("back_btn"));
    ASSERT_TRUE(tapNow("backbutton"));
    player.wait(250ms);
    EXPECT_EQ(view(), "pg3");
    player.wait(1s);
    EXPECT_EQ(game.screen(), "escapepage");
}

}  // namespace
}  // namespace harlowmere::level3
