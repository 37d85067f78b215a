/*
 * Plays levels for set times and checks both the scores on screen and the values in the store. The
 * expected scores are 5,000,000 divided by the whole seconds played, cut to a whole number.
 * Results are read again after a new launch, or start from a store written by hand.
 */
#include "shell_fixture.h"

namespace harlowmere {
namespace {

using SavedProgress = ShellTest;

TEST_F(SavedProgress, FirstResultStandsThroughReplaysAndRestarts) {
    play(3, 100s);
    finish();
    EXPECT_EQ(text("heading.txt"), "level 3 completed");
    EXPECT_EQ(text("levelscore_txt"), "50000");
    tap("nextbtnn");
    // Fifty seconds would earn 100000, but the first result is shown again.
    EXPECT_EQ(complete(3, 50s), "50000");
    launch();
    EXPECT_EQ(complete(3, 7s), "50000");
    EXPECT_EQ(saved().integer("gameScore3"), 50000);
    EXPECT_EQ(saved().integer("timeCount3"), 100);
    EXPECT_EQ(saved().integer("strloc"), std::nullopt);
}

TEST_F(SavedProgress, FinishBeforeTheFirstTickScoresNothingAndIsNotKept) {
    // The clock counts whole seconds, so 900 ms leaves it at zero. Nothing is stored, and the next
    // finish still counts as the first: 5,000,000 / 3 gives 1666666.
    EXPECT_EQ(complete(1, 900ms), "0");
    EXPECT_EQ(saved().integer("gameScore1"), std::nullopt);
    EXPECT_EQ(saved().integer("timeCount1"), std::nullopt);
    EXPECT_EQ(complete(1, 3s), "1666666");
}

TEST_F(SavedProgress, LastLevelIsSavedLikeTheOthers) {
    play(9, 50s);
    finish();
    EXPECT_EQ(saved().integer("gameScore9"), 100000);
    EXPECT_EQ(saved().integer("timeCount9"), 50);
    EXPECT_EQ(saved().integer("selectCnt"), 9);
}

TEST_F(SavedProgress, AbandonedTimeIsCarriedOnAndReplaced) {
    play(5, 30s);
    leaveLevel();
    complete(1, 10s);
    EXPECT_EQ(saved().integer("timeCount5"), 30);
    EXPECT_EQ(saved().integer("gameScore5"), std::nullopt);
    launch();
    // The 30 seconds from before the restart count too: 5,000,000 / 400 is 12500, and the stored
    // 30 gives way to 400.
    EXPECT_EQ(complete(5, 370s), "12500");
    EXPECT_EQ(saved().integer("timeCount5"), 400);
}

TEST_F(SavedProgress, BadValuesCountAsAbsentAndTheRestAreKept) {
    // 4294967297 is 2^32 + 1, which would turn into a valid 1 if it were cut to 32 bits.
    for (const std::string bad : {"0", "-4", "2.5", "\"7\"", "true", "null", "[1]", "4294967297", "1e300"}) {
        SCOPED_TRACE(bad);
        // Left without its closing brace, so that the loop can add the bad keys before
        // launchWithStore gets the whole object.
        std::string json = R"({"gameScore2": 500, "timeCount2": 10000, "other": "kept")";
        for (const char* key : {"strloc", "loc1", "loc2", "selectCnt", "gameScore1", "timeCount1"}) {
            json += ", \"" + std::string(key) + "\": " + bad;
        }
        launchWithStore(json + "}");
        load();
        EXPECT_EQ(text("play_btn.txt"), "play");
        EXPECT_EQ(text("combobox.txt"), "english");
        EXPECT_EQ(complete(1, 10s), "500000");
        EXPECT_EQ(saved().integer("timeCount1"), 10);
        EXPECT_EQ(saved().integer("selectCnt"), 9);
        EXPECT_EQ(saved().integer("gameScore2"), 500);
        EXPECT_EQ(saved().text("other"), "kept");
    }
}

TEST_F(SavedProgress, ValuesJustOutOfRangeCountAsAbsent) {
    // A score of 5000001 is one above what a single second earns, the highest possible.
    launchWithStore(R"({"strloc": 34, "loc1": "dansk", "loc2": 12, "gameScore1": 5000001})");
    load();
    EXPECT_EQ(text("play_btn.txt"), "play");
    EXPECT_EQ(text("combobox.txt"), "english") << "the name and the flag go with the index";
    EXPECT_EQ(clip("combobox.flag").currentLabel(), "en");
    EXPECT_EQ(complete(1, 10s), "500000");
}

TEST_F(SavedProgress, TotalsCountEveryLevelAndCannotOverflow) {
    const struct {
        const char* store;
        Duration lastLevel;
        const char* time;
        const char* score;
    } games[] = {
        {"{}", 0s, "00:00", "0"},
        {R"({"timeCount4": 58})", 1s, "00:59", "5000000"},
        {R"({"timeCount1": 5990, "gameScore1": 834})", 10s, "100:00", "500834"},
        {R"({"timeCount1": 2147483647, "timeCount9": 2147483647})", 5s, "71582788:14", "0"},
    };
    for (const auto& each : games) {
        launchWithStore(each.store);
        play(9, each.lastLevel);
        finish();
        EXPECT_EQ(text("totaltime_mc"), each.time) << each.store;
        EXPECT_EQ(text("totalscore_mc"), each.score) << each.store;
    }
}

}  // namespace
}  // namespace harlowmere
