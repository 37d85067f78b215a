/*
 * Runs levels through the game's screens and through link, the handle by which a level talks to
 * the shell, and watches the clock, the options panel, adverts and music. Many tests do things at
 * an awkward moment, such as while the panel is open or sliding, or after the level was left.
 * Elapsed time is mostly judged by the stored seconds, where a stopped, doubled or late clock
 * shows.
 */
#include "shell_fixture.h"

namespace harlowmere {
namespace {

using RunningLevelScreen = ShellTest;

TEST_F(RunningLevelScreen, OptionsPanelStopsTheClockAndAsksForAnAdvert) {
    play(3, 10s);
    for (int opening = 1; opening <= 2; ++opening) {
        openOptions();
        EXPECT_EQ(game->adverts.requests, opening);
        // The first opening only asks for an advert. By the second opening, one has been shown.
        EXPECT_EQ(game->adverts.shown, opening - 1);
        EXPECT_FALSE(reachable("options"));
        wait(60s);
        tap("closeOp");
        wait(5s);
        EXPECT_FALSE(reachable("optionsPanel") || reachable("stopPanel"));
    }
    finish();
    // Ten seconds before the panel and five after each of two closings make 20; the two minutes
    // under it don't count.
    EXPECT_EQ(saved().integer("timeCount3"), 20);
}

TEST_F(RunningLevelScreen, ClosingThePanelTwiceDoesNotDoubleTheClock) {
    play(1, 0s);
    openOptions();
    tap("closeOp");
    wait(20ms);
    // Comes 20 ms after the first tap. If both taps started the clock, the ten seconds below would
    // be stored as 20.
    tap("closeOp");
    wait(10s);
    finish();
    EXPECT_EQ(saved().integer("timeCount1"), 10);
}

TEST_F(RunningLevelScreen, ClockStartedUnderThePanelWaitsForItToClose) {
    load();
    tap("play_btn");
    tap("levl1");
    openOptions();  // Before the level even exists.
    EXPECT_TRUE(reachable("stopPanel"));
    link->startClock();
    wait(60s);
    tap("closeOp");
    wait(10s);
    finish();
    EXPECT_EQ(saved().integer("timeCount1"), 10);
}

TEST_F(RunningLevelScreen, PanelLeftOpenThroughTheExitLeavesTheResultUsable) {
    // Level 9 is the last and has a next button of its own, so both ways on are tried with the
    // panel still open.
    for (const auto& [level, next] : {std::pair(8, "nextbtnn"), std::pair(9, "nextbtnn1")}) {
        play(level, 1s);
        openOptions();
        finish();
        EXPECT_FALSE(reachable("stopPanel"));
        tap(next);
    }
    EXPECT_EQ(screen(), "compage");
}

TEST_F(RunningLevelScreen, ClosingThePanelDoesNotRestartAScoredClock) {
    play(9, 10s);
    openOptions();
    link->scoreFunc();
    link->incFunc();
    tap("closeOp");
    // A clock started again by closing the panel would make the total 00:15.
    wait(5s);
    link->showResult("scorepage");
    EXPECT_EQ(text("totaltime_mc"), "00:10");
}

TEST_F(RunningLevelScreen, LevelCanCoverAndHideTheOptionsButtonForItsOwnTimeOnly) {
    play(1, 0s);
    link->coverOptions(true);
    EXPECT_FALSE(reachable("options"));
    link->coverOptions(false);
    EXPECT_TRUE(reachable("options"));
    link->hideOptions();
    EXPECT_FALSE(reachable("options"));
    // Leaves the button both hidden and covered, so the next level has to undo the two together.
    link->coverOptions(true);
    finish();
    tap("nextbtnn");
    play(1, 0s);
    EXPECT_TRUE(reachable("options"));
}

TEST_F(RunningLevelScreen, LevelThatWasLeftTouchesNothingThatFollows) {
    play(2, 5s);
    openOptions();
    tap("closeOp");
    tap("levelSelectBtn");  // As the panel slides out, so with the clock running.
    // Copies the handle, because play() below sets link to the new level while old must go on
    // meaning the one that was left.
    const auto lateSteps = [&, old = link] {
        const std::string before = screen();
        old->startClock();
        old->coverOptions(true);
        old->interAdFun();
        old->hideOptions();
        wait(10s);
        old->scoreFunc();
        old->incFunc();
        old->setMyb(1);
        old->showResult("escapepage");
        EXPECT_EQ(screen(), before);
        EXPECT_EQ(game->adverts.requests, 1);
        EXPECT_EQ(saved().integer("selectCnt"), std::nullopt);
    };
    lateSteps();
    play(2, 0s);
    // Now another run of the same level is on screen, so a late call that went by level number
    // alone would hit it.
    lateSteps();
    EXPECT_TRUE(reachable("options"));
    wait(5s);
    finish();
    // Five seconds from the first run, ten that pass inside the second lateSteps and five after
    // it. The ten in the first lateSteps came after the level was left.
    EXPECT_EQ(saved().integer("timeCount2"), 20);
    tap("nextbtnn");
    EXPECT_TRUE(reachable("levl1"));
}

TEST_F(RunningLevelScreen, OnlyTheShowingThatLastsGetsALevel) {
    load();
    tap("play_btn");
    tap("levl1");
    wait(5ms);
    game->root().gotoAndStop("levelpage");
    tap("levl2");
    wait(9ms);
    // By now 14 ms have passed since the first tap and 9 ms since the second, and neither has made
    // a level.
    EXPECT_THAT(levelsMade, IsEmpty());
    wait(1s);
    EXPECT_THAT(levelsMade, ElementsAre(2));
    EXPECT_EQ(clip("cont_mc").children().size(), 1);
}

TEST_F(RunningLevelScreen, MusicSwitchedOffStaysOffUntilSwitchedOn) {
    play(1, 0s);
    openOptions();
    // The caption names what a tap will do, so it reads "sound off" while music plays.
    EXPECT_EQ(text("optionsPanel.sound.txt"), "sound off");
    tap("sound");
    EXPECT_FALSE(musicPlays());
    tap("menuBtn");
    EXPECT_EQ(screen(), "playPage");
    // Returning to the foreground must not bring back music that the player switched off.
    game->stage.send(EventType::activate);
    EXPECT_FALSE(musicPlays());

    play(1, 0s);
    openOptions();
    EXPECT_EQ(text("optionsPanel.sound.txt"), "sound on");
    tap("sound");
    EXPECT_EQ(text("optionsPanel.sound.txt"), "sound off");
    EXPECT_TRUE(musicPlays());
    tap("menuBtn");
    EXPECT_TRUE(musicPlays());
}

}  // namespace
}  // namespace harlowmere
