/*
 * Plays the nine walkthroughs in one game, then starts a second game on the same store folder and
 * checks that the language, a level's score and the total have been kept.
 */
#include <gmock/gmock.h>

#include "shell/mainclass.h"
#include "support/player.h"
#include "support/shared_art.h"
#include "support/temporary_folder.h"

namespace harlowmere {
namespace {

std::string textOf(const HeadlessGame& game, std::string_view path) {
    return game.root().child(path).text();
}

TEST(WholeGame, IsPlayedToItsEndAndARestartFindsTheLanguageAndEveryResult) {
    const TemporaryFolder folder;
    // Declared outside the block because the second game is compared with them.
    std::vector<std::string> scores;
    std::string total;
    {
        // The block ends this game before another opens the same folder, as a real restart would.
        HeadlessGame game(sharedArt(), {.storeFolder = folder.path});
        const Finger finger(game.stage, 8);
        game.wait(3s);
        ASSERT_TRUE(finger.tap("combobox") && finger.tap("lb8.txt"));
        for (int level = 1; level <= 8; ++level) {
            Player(game, walkthroughOf(level), Player::Aim::quick).finish();
            scores.push_back(textOf(game, "levelscore_txt"));
            ASSERT_TRUE(finger.tap("nextbtnn"));
            EXPECT_TRUE(finger.reach("levl" + std::to_string(level + 1))) << "the page shows the next level";
        }
        Player(game, walkthroughOf(9), Player::Aim::quick).finish();
        total = textOf(game, "totalscore_mc");
        ASSERT_TRUE(finger.tap("nextbtnn1"));
        EXPECT_EQ(game.screen(), "compage");
        // Taking the faults here covers the whole run up to the end page.
        EXPECT_THAT(game.stage.takeFaults(), testing::IsEmpty());
    }

    HeadlessGame game(sharedArt(), {.storeFolder = folder.path});
    game.wait(3s);
    EXPECT_EQ(textOf(game, "combobox.txt"), "français");
    EXPECT_THAT(textOf(game, "play_btn.txt"), testing::StrCaseEq("jouer"));
    // Slower plays must not replace the first results.
    Player replay(game, walkthroughOf(3), Player::Aim::quick);
    replay.finish();
    // Levels count from 1 and the vector from 0, so level 3 is at index 2.
    EXPECT_EQ(textOf(game, "levelscore_txt"), scores[2]);
    replay.finger().tap("nextbtnn");
    Player(game, walkthroughOf(9), Player::Aim::quick).finish();
    EXPECT_EQ(textOf(game, "totalscore_mc"), total);
}

}  // namespace
}  // namespace harlowmere
