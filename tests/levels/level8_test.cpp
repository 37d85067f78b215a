/*
 * Checks level 8's timing and its freedom of order: controls stay covered while something moves,
 * items leave the strip at the right moment, and puzzles forget or keep what was entered. The
 * fixture's tests play the shared walkthrough up to a condition and then go their own way, reading
 * clip frames for the state of a puzzle. One further test builds its own game and player, so that
 * it can reorder the walkthrough and follow both orders to the end.
 */
#include "levels/level8_9/level8.h"

#include <algorithm>

#include "support/playing.h"
#include "support/strip_check.h"

namespace harlowmere::level8 {
namespace {

using testing::ElementsAre;

const Condition allScrewsOut = allOf(use, screwOut(1).number, screwOut(4).number);

class Workshop : public Playing<8> {
protected:
    bool blocked() const { return level.child("stop_mc").visible(); }

    void tapAll(std::initializer_list<const char*> paths) {
        for (const char* path : paths) player.tap(path);
    }

    void pressOrder() { tapAll({"g5", "g4", "g3", "g2", "g1", "g6"}); }

    // Clips are numbered from 1, so the first entry is the frame of stem1 and the last that of the
    // clip numbered count.
    std::vector<int> framesOf(const std::string& stem, int count) const {
        std::vector<int> frames;
        for (int number = 1; number <= count; ++number)
            frames.push_back(frameOf(stem + std::to_string(number)));
        return frames;
    }
};

TEST_F(Workshop, TheRedLockCannotBeLeftWhileItTurns) {
    player.playUntil(taken(redKey));
    player.visit("zoom16");
    player.select(redKey);
    ASSERT_TRUE(tapNow("hitstobj8"));
    // Tries to leave at 0ms, 100ms and so on up to 1500ms, sixteen times in all. By 1650ms the
    // view has moved to zoom15 by itself.
    for (Duration time{}; time < 1600ms; time += 100ms) {
        ASSERT_EQ(view(), "zoom16");
        ASSERT_FALSE(tapNow("back_btn"));
        game.wait(100ms);
    }
    game.wait(50ms);
    EXPECT_EQ(view(), "zoom15");
    EXPECT_TRUE(tapNow("thing7"));
}

TEST_F(Workshop, EveryAnimationCoversTheControlsAndUncoversThemOnTime) {
    // The fourth screw is cut short by the cover's coming off.
    const std::map<Flag, Duration> lengths{
        {platePolished, 400ms}, {screwOut(1), 1600ms},  {screwOut(2), 1600ms}, {screwOut(3), 1600ms},
        {screwOut(4), 400ms},   {lampUnbolted, 1600ms}, {crateOpen, 1600ms},   {doorUnlocked, 400ms}};
    std::set<Flag> seen;
    while (!level.holds(doorUnlocked)) {
        player.nextMove()->play(player);
        for (const auto& [flag, length] : lengths) {
            // Times each listed flag once, right after the move that set it. For a length of
            // 1600ms, no control of the level may be reachable at 1500ms and the cover must be
            // gone at 1600ms.
            if (!level.holds(flag) || !seen.insert(flag).second) continue;
            SCOPED_TRACE(flag.number);
            game.wait(length - 100ms);
            for (const Reach& control : player.finger().controls())
                EXPECT_THAT(control.clip->path(), testing::Not(testing::HasSubstr("level8")));
            game.wait(100ms);
            EXPECT_FALSE(blocked());
        }
        // Lets whatever the move started run out, so that the next move is not measured with an
        // older animation still going.
        game.wait(2s);
        ASSERT_FALSE(blocked()) << view();
    }
    // Without this, a listed flag that never came up would go unnoticed.
    EXPECT_EQ(seen.size(), lengths.size());
}

TEST_F(Workshop, TheScrewdriverComesBackToItsSlotUntilTheLastScrew) {
    player.playUntil(screwOut(1));
    // The icon is hidden while the screw turns but the item keeps its place, so afterwards it is
    // still between plate and hexKey. After the fourth screw it leaves the strip for good.
    EXPECT_FALSE(level.strip().icon(screwdriver).visible());
    game.wait(1600ms);
    EXPECT_TRUE(level.strip().icon(screwdriver).visible());
    EXPECT_THAT(level.strip().items(), ElementsAre(plate, screwdriver, hexKey));

    player.playUntil(screwOut(4));
    game.wait(2s);
    EXPECT_EQ(frameOf("switchboard"), 2);
    EXPECT_FALSE(level.strip().icon(screwdriver).visible());
    EXPECT_THAT(level.strip().items(), ElementsAre(plate, hexKey));
}

// The box is opened and the red key taken while the plate is still in its place. The plate must be
// left alone then, and must still be usable when it is picked up afterwards.
TEST_F(Workshop, TheRoundBoxRetiresNoPlateThatWasNeverTaken) {
    player.visit("zoom2");
    tapAll({"aa", "thing2"});
    player.visit("zoom4");
    pressOrder();
    player.take(redKey);
    EXPECT_THAT(level.strip().items(), ElementsAre(cloth, redKey));

    player.visit("zoom1");
    player.take(plate);
    player.examine(plate);
    player.closePanel();
    EXPECT_THAT(level.strip().items(), ElementsAre(cloth, redKey, plate));
    EXPECT_EQ(checkStrip(player, true), "");
}

TEST_F(Workshop, APlateRetiredWhileItIsExaminedStaysRetired) {
    player.playUntil(taken(cloth));
    player.visit("zoom4");
    pressOrder();
    // Opens the plate's panel at once after the order is pressed, so the plate is retired while
    // the panel is up. Closing the panel must not put it back in the strip.
    player.examine(plate);
    game.wait(1s);
    player.closePanel();
    EXPECT_THAT(level.strip().items(), ElementsAre(cloth));
    EXPECT_EQ(checkStrip(player, true), "");
}

TEST_F(Workshop, APanelReopenedOnItsWayOutEndsInView) {
    player.playUntil(taken(plate));
    player.examine(plate);
    player.closePanel();
    game.wait(100ms);
    // The panel is only 100ms into closing here. The tap has to turn it round, and the unfinished
    // way out must not move it off its resting place later.
    ASSERT_TRUE(tapNow("stobj1"));
    game.wait(2s);
    EXPECT_EQ(level.child("panel1").position(), (Point{543, 327}));
    EXPECT_TRUE(player.canReach("close1"));
}

TEST_F(Workshop, AWrongPressStartsTheOrderAgain) {
    player.playUntil(drawersOpen);
    player.visit("zoom4");
    // The second g4 is the wrong press. g4 and g5 stay lit for a moment and then go out, and the
    // rest of the order, g3, g2, g1, g6, must not count as a continuation of the first two.
    tapAll({"g5", "g4", "g4"});
    EXPECT_THAT(framesOf("round1.circlelockpuz.g", 6), ElementsAre(1, 1, 1, 2, 2, 1));
    game.wait(300ms);
    EXPECT_THAT(framesOf("round1.circlelockpuz.g", 6), testing::Each(1));
    tapAll({"g3", "g2", "g1", "g6"});
    EXPECT_FALSE(level.holds(orderPressed));
}

TEST_F(Workshop, TheRoundBoxRemembersAnOrderPressedBeforeTheDrawersOpen) {
    player.visit("zoom4");
    pressOrder();
    game.wait(1s);
    EXPECT_EQ(frameOf("round1"), 1);
    EXPECT_EQ(game.adverts.requests, 0);

    player.playUntil(drawersOpen);
    player.visit("zoom4");
    // The order is not entered again: this single press is enough to make the box open, because
    // the earlier order was kept.
    player.tap("g2");
    game.wait(600ms);
    EXPECT_EQ(frameOf("round1"), 2);
}

TEST_F(Workshop, TheLanternDrawerStaysShutInTheDark) {
    player.visit("zoom13");
    player.dial("coldrawsol.g", {2, 3, 4, 5});
    game.wait(1s);
    EXPECT_FALSE(level.holds(lanternDrawerOpen));
}

TEST_F(Workshop, TheWiresStaySortedAndTheRoomWarmOnceTheLampsAreLit) {
    player.playUntil(lampsLit);
    const Clip& chill = level.child("chill");
    EXPECT_TRUE(chill.visible());
    EXPECT_GE(chill.stageBounds().width(), 1140);
    // Leaving at once cuts the warming short, and must not leave the room half dark.
    ASSERT_TRUE(tapNow("hit4"));
    player.visit("zoom6");
    EXPECT_FALSE(level.child("chill").visible());
    EXPECT_EQ(frameOf("walls"), 2);
    EXPECT_EQ(frameOf("cold_air"), 2);
    EXPECT_THAT(framesOf("lamp.wirechangepuz.g", 4), ElementsAre(2, 3, 4, 1));
    EXPECT_FALSE(player.canReach("wirechangepuz.g1"));
}

// In each round s1 and ss1 are paired before the mismatch, and that pair has to go back down as
// well. The wrong card is ss3 in the first round and s3 in the second. The two right pairs tapped
// at the end therefore leave one pair missing.
TEST_F(Workshop, AMismatchUndoesEveryPair) {
    player.playUntil(cardsDealt);
    for (const char* wrong : {"ss3", "s3"}) {
        tapAll({"s1", "ss1", "s2"});
        EXPECT_FALSE(player.canReach("s2")) << "a card can't be its own partner";
        player.tap(wrong);
        game.wait(400ms);
        EXPECT_THAT(framesOf("circlematch.a.s", 3), testing::Each(1));
        EXPECT_THAT(framesOf("circlematch.a.ss", 3), testing::Each(1));
    }
    tapAll({"s2", "ss2", "s3", "ss3"});
    EXPECT_FALSE(level.holds(cardsMatched));
}

TEST_F(Workshop, MatchedCardsStayUpWithTheDoorsClue) {
    player.playUntil(cardsDealt);
    // All before the mismatch is turned down.
    for (const char* card : {"s1", "s2", "s1", "ss1", "s2", "ss2", "s3", "ss3"}) ASSERT_TRUE(tapNow(card));
    for (const char* shown : {"zoom14", "bg1", "zoom14"}) {
        player.visit(shown);
        game.wait(1s);
        EXPECT_THAT(framesOf("circlematch.a.s", 3), testing::Each(3));
        EXPECT_EQ(frameOf("circlematch.a.round1"), 2);
        EXPECT_FALSE(player.canReach("s1"));
    }
}

/// Moves the walkthrough's four screws, which come before the wires, to just after them.
void putScrewsAfterWires(std::vector<Move>& moves) {
    const auto screws = std::ranges::find(moves, "zoom7: use 3 on hitstobj3", &Move::name);
    const auto wires = std::ranges::find(moves, "sort the wires", &Move::name);
    // The four screw moves must stand together, starting at the one found, and all come before the
    // wires.
    ASSERT_TRUE(wires != moves.end() && screws + 4 <= wires);
    // Turns four screws, the moves between, wires into the moves between, wires, four screws.
    // Everything after the wires keeps its place.
    std::rotate(screws, screws + 4, wires + 1);
}

// Uses no fixture, because the walkthrough has to be changed before the player is built from it,
// and each order needs a game of its own.
TEST(WorkshopInEitherOrder, UsesUpEveryItemAndRequestsEveryAdvert) {
    for (const bool wiresFirst : {false, true}) {
        SCOPED_TRACE(wiresFirst ? "wires first" : "screws first");
        Walkthrough walkthrough = walkthroughOf(8);
        if (wiresFirst) {
            // A fatal failure in the helper returns only from the helper; this wrapper stops the
            // test as well.
            ASSERT_NO_FATAL_FAILURE(putScrewsAfterWires(walkthrough.moves));
        }
        HeadlessGame game{sharedArt()};
        Player player{game, walkthrough};
        Level& level = player.level();
        // Checks the strip before each tap, so a mistake is reported at the path where it first
        // shows and not at the end.
        player.beforeTap = [&](const std::string& path) { ASSERT_EQ(checkStrip(player, false), "") << path; };

        // Stops as soon as either job is done. The switchboard is then on frame 7 with the wires
        // first or frame 2 with the screws first, and both orders must meet at frame 6.
        player.playUntil(lampsLit || allScrewsOut);
        player.visit("zoom7");
        player.wait(1s);
        EXPECT_EQ(level.child("switchboard").currentFrame(), wiresFirst ? 7 : 2);
        player.playUntil(lampsLit && allScrewsOut);
        player.visit("zoom7");
        player.wait(1s);
        EXPECT_EQ(level.child("switchboard").currentFrame(), 6);

        player.finish();
        EXPECT_EQ(game.screen(), "escapepage");
        EXPECT_THAT(level.strip().items(), testing::IsEmpty());
        EXPECT_EQ(game.adverts.requests, player.walkthrough().adverts);
        EXPECT_THAT(game.stage.takeFaults(), testing::IsEmpty());
    }
}

// Once the door is open hit14 must not respond, yet the walkthrough can still be finished from
// here.
TEST_F(Workshop, TheOpenDoorLeavesNoWayBackIn) {
    player.playUntil(doorOpen);
    EXPECT_EQ(frameOf("door"), 4);
    EXPECT_FALSE(tapNow("hit14"));
    player.finish();
}

}  // namespace
}  // namespace harlowmere::level8
