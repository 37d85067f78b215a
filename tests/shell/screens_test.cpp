/*
 * Drives the shell by taps, keys and waits, with a blank clip in place of each level, and checks
 * what a player would then see, hear or have opened. Each test begins on the loading screen, so it
 * calls `load` or `play` before it needs anything later. Waits add up within a test, and several
 * fall just before or just after a change.
 */
#include "shell_fixture.h"

namespace harlowmere {
namespace {

using Screens = ShellTest;

TEST_F(Screens, LoadingTakesAHundredFramesAndASecondAndThenTheGameRests) {
    EXPECT_TRUE(game->application.awake && game->application.fullScreen);
    wait(200ms);
    EXPECT_EQ(clip("preloader._mc").currentFrame(), 2);
    // 200 + 2450 = 2650 ms must still be loading and 2850 ms must be the title, so the change has
    // to fall within those 200 ms.
    wait(2450ms);
    EXPECT_EQ(game->root().currentFrame(), 1);
    EXPECT_FALSE(musicPlays());
    wait(200ms);
    EXPECT_EQ(screen(), "playPage");
    EXPECT_TRUE(sharedArt().assets.bytes(game->sound.playing));
    wait(1s);
    EXPECT_EQ(screen(), "playPage");
    EXPECT_EQ(game->stage.idleTime(), std::nullopt);
}

TEST_F(Screens, LoadingWaitsForTheData) {
    // 994 of 1000 must hold the game back however long it waits, and 995 must let it go. The
    // hundred frames have run out by then, so 1200 ms has to cover the closing second alone.
    game->application.progress = {.bytesLoaded = 994, .bytesTotal = 1000};
    wait(10s);
    EXPECT_EQ(game->root().currentFrame(), 1);
    game->application.progress.bytesLoaded = 995;
    wait(1200ms);
    EXPECT_EQ(screen(), "playPage");
}

TEST_F(Screens, LevelPageTurnsOnePageAtATimeAndShowsEveryLevel) {
    load();
    tap("play_btn");
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        for (int level = 1; level <= 9; ++level) {
            // Two levels share a page: 3 and 4 give (3 + 1) / 2 = 2 and (4 + 1) / 2 = 2, while 9
            // stands alone on page 5.
            EXPECT_EQ(reachable("levl" + std::to_string(level)), (level + 1) / 2 == page) << level;
        }
        EXPECT_EQ(reachable("nextlevel"), page > 1);
        EXPECT_EQ(reachable("prevlevel"), page < 5);
        if (page == 5) break;
        // The names run against the direction: `prevlevel` leads to the higher page, `nextlevel`
        // back to the lower. Were the second tap obeyed, the next round would find the wrong
        // levels.
        tap("prevlevel");
        wait(500ms);
        tap("nextlevel");  // Ignored, since the strip is moving.
        wait(600ms);
    }
    tap("nextlevel");
    wait(1100ms);
    tap("levl7");
    wait(10ms);
    EXPECT_THAT(levelsMade, ElementsAre(7));
}

TEST_F(Screens, LevelPageOpensOnTheLastLevelOrPastAFinishedPage) {
    // The visits run in one game, so progress carries over: the first opens page 1 at 60, but the
    // third, again after level 1, opens page 2 at -1000, since page 1 was finished in the second.
    // Level 8 with 4 likewise opens page 5 at -4000.
    const struct {
        int level;
        int myb;
        double x;
    } visits[] = {{1, 0, 60}, {2, 1, -1000}, {1, 0, -1000}, {5, 0, -2000}, {8, 4, -4000}, {9, 0, -4000}};
    for (const auto& visit : visits) {
        play(visit.level, 0s);
        if (visit.myb) link->setMyb(visit.myb);
        leaveLevel();
        EXPECT_EQ(clip("coml.comlevel").x(), visit.x) << "after level " << visit.level;
    }
}

TEST_F(Screens, ExitDialogWorksWhileLoadingAndSurvivesABackKeyDuringItsFade) {
    launchWithStore(R"({"strloc": 5})");
    game->stage.send(EventType::backKey);
    EXPECT_THAT(text("gamesClose_mc.no_btn.txt"), testing::StrCaseEq("nein"));
    tap("no_btn");
    wait(300ms);
    // Comes 300 ms into the fade that `no_btn` began. The dialog must be whole again after
    // loading, not taken away by the old fade.
    game->stage.send(EventType::backKey);
    load();
    EXPECT_EQ(clip("gamesClose_mc").alpha(), 1);
    tap("no_btn");
    wait(750ms);
    EXPECT_FALSE(reachable("gamesClose_mc"));
    EXPECT_FALSE(game->application.hasQuit);

    play(1, 0s);
    openOptions();
    game->stage.send(EventType::backKey);
    tap("yes_btn");
    EXPECT_TRUE(game->application.hasQuit);
    EXPECT_FALSE(musicPlays());
}

TEST_F(Screens, MusicFollowsActivationExceptFromGameCompleteToTheNextTitle) {
    const auto expectFollowing = [&] {
        EXPECT_TRUE(musicPlays());
        game->stage.send(EventType::deactivate);
        EXPECT_FALSE(musicPlays());
        game->stage.send(EventType::activate);
        EXPECT_TRUE(musicPlays());
    };
    play(9, 0s);
    expectFollowing();
    finish();
    game->stage.send(EventType::deactivate);
    EXPECT_TRUE(musicPlays());
    tap("nextbtnn1");
    tap("Again_btn");
    EXPECT_EQ(screen(), "playPage");
    expectFollowing();
}

TEST_F(Screens, ButtonsOpenTheirOutsidePagesOnce) {
    auto& pages = game->application.pages;
    const auto expectOpens = [&](std::string_view button, std::string_view address) {
        tap(button);
        // Taking the list empties it, so each check sees the pages of its own tap alone, and a
        // page opened twice fails.
        EXPECT_THAT(std::exchange(pages, {}), ElementsAre(address)) << button;
    };
    load();
    expectOpens("more_btn", settings::makerPage);
    play(4, 0s);
    openOptions();
    expectOpens("walk_mc", settings::walkthroughs[3]);
    finish();
    expectOpens("rate_mc", settings::storePage);
    tap("nextbtnn");
    play(9, 0s);
    finish();
    EXPECT_THAT(std::exchange(pages, {}), ElementsAre(settings::storePage));
    wait(10ms);
    expectOpens("rate_mc", settings::storePage);
    tap("nextbtnn1");
    expectOpens("rate_btn", settings::storePage);
    for (const char* button : {"more_btn", "try_btn", "try_btn2"}) expectOpens(button, settings::makerPage);
    tap("box2");
    EXPECT_EQ(clip("box2").currentFrame(), 2);
    tap("level_btn");
    EXPECT_EQ(screen(), "levelpage");
}

TEST_F(Screens, EveryControlHasRoomForAFinger) {
    const auto measure = [&] {
        const auto controls = Finger(game->stage).controls();
        // An empty list would let the loop below pass without measuring anything.
        EXPECT_THAT(controls, testing::Not(IsEmpty())) << screen();
        for (const Reach& control : controls) {
            // The list listens only to stay open; its entries are the controls.
            if (control.clip->name() == "langbox") continue;
            EXPECT_GE(control.size, fingerSize) << control.clip->path() << " on " << screen();
        }
    };
    load();
    tap("combobox");
    for (int index = 1; index <= 33; ++index) {
        const auto name = Finger(game->stage).reach("lb" + std::to_string(index) + ".txt");
        EXPECT_GE(name.value_or(Reach()).size, fingerSize) << index;
    }
    chooseLanguage(1);
    tour(measure);
    game->stage.send(EventType::backKey);
    measure();
}

TEST_F(Screens, EachScreenForeseesThePagesThatCanComeNext) {
    load();
    ASSERT_EQ(screen(), "playPage");
    const auto foreseen = game->stage.takeForeseen();
    ASSERT_EQ(foreseen.size(), 1U);
    // Built before the tap and kept alive by `made`, so that it can be compared with the page that
    // the tap really shows.
    const auto made = foreseen.front()();
    Clip& page = *made;
    EXPECT_EQ(page.currentLabel(), "levelpage");
    EXPECT_EQ(page.parent(), nullptr) << "it stands apart from the display";

    tap("play_btn");
    EXPECT_EQ(page.child("coml.comlevel").x(), clip("coml.comlevel").x());
    EXPECT_EQ(page.child("coml.comlevel.levl1").currentFrame(), clip("coml.comlevel.levl1").currentFrame());
    EXPECT_EQ(page.child("prevlevel").visible(), clip("prevlevel").visible());

    // The page foresees its neighbour, so that a turn finds the next rooms drawn, and then the first views of
    // the levels in sight.
    const auto next = game->stage.takeForeseen();
    ASSERT_EQ(next.size(), 3U);
    EXPECT_EQ(next[0]()->child("coml.comlevel").x(), -1000);
    EXPECT_EQ(&next[1]()->symbol(), &game->stage.symbol("level1/views.svg#level"));
    EXPECT_EQ(&next[2]()->symbol(), &game->stage.symbol("level2/views.svg#level"));
    tap("prevlevel");
    wait(2s);
    EXPECT_EQ(clip("coml.comlevel").x(), -1000);
    // Page 2 has a neighbour on each side, so the levels begin at index 2, where page 1 with its
    // single neighbour had them at index 1.
    const auto turned = game->stage.takeForeseen();
    ASSERT_EQ(turned.size(), 4U) << "the pages on either side, and the levels in sight";
    EXPECT_EQ(&turned[2]()->symbol(), &game->stage.symbol("level3/views.svg#level"));
}

}  // namespace
}  // namespace harlowmere
