// The real shell on the real art, around an empty level whose part the test plays.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "drive/finger.h"
#include "drive/headless_game.h"
#include "shell/mainclass.h"
#include "shell/settings.h"
#include "support/shared_art.h"
#include "support/temporary_folder.h"

namespace harlowmere {

using testing::ElementsAre;
using testing::IsEmpty;

class ShellTest : public testing::Test {
protected:
    void SetUp() override { launch(); }
    void TearDown() override { close(); }

    /// Starts the game afresh on the same store, and leaves it on the loading screen.
    void launch() {
        close();
        const auto emptyLevel = [this](Stage& stage, int number, std::shared_ptr<RootView> view) {
            levelsMade.push_back(number);
            link = std::move(view);
            return std::make_shared<Clip>(stage, Placement{.name = "level", .symbol = &blank_});
        };
        game = std::make_unique<HeadlessGame>(sharedArt(),
                                              GameOptions{.storeFolder = folder_.path, .levels = emptyLevel});
    }

    void launchWithStore(std::string_view json) {
        std::ofstream(folder_.path / "Tollvane.json") << json;
        launch();
    }

    /// What a new run would find.
    FileStore saved() const { return FileStore(folder_.path); }

    Clip& clip(std::string_view path) const { return game->root().child(path); }
    std::string text(std::string_view path) const { return clip(path).text(); }
    const std::string& screen() const { return game->screen(); }
    bool musicPlays() const { return !game->sound.playing.empty(); }
    void wait(Duration time) const { game->wait(time); }
    Finger finger() const { return Finger(game->stage, 8); }
    bool reachable(std::string_view path) const { return finger().reach(path).has_value(); }
    void tap(std::string_view path) const { EXPECT_TRUE(finger().tap(path)) << path << " on " << screen(); }

    void load() const { wait(3s); }

    void chooseLanguage(int index) const {
        tap("combobox");
        tap("lb" + std::to_string(index) + ".txt");
    }

    void openOptions() const {
        tap("options");
        wait(600ms);
    }

    void leaveLevel() const {
        openOptions();
        tap("levelSelectBtn");
    }

    /// From the loading screen, the title screen or the level page.
    void play(int level, Duration time) {
        ASSERT_TRUE(game->startLevel(level));
        link->startClock();
        wait(time);
    }

    /// A level's end step, up to its result screen.
    void finish() {
        link->hideOptions();
        link->scoreFunc();
        link->incFunc();
        wait(1s);
        link->showResult(levelsMade.back() == 9 ? "scorepage" : "escapepage");
    }

    /// Plays one of levels 1 to 8 through and returns to the level page. Gives the score that was shown.
    std::string complete(int level, Duration time) {
        play(level, time);
        finish();
        std::string score = text("levelscore_txt");
        tap("nextbtnn");
        return score;
    }

    /// From the title screen to the end screen, calling `look` on every screen and panel on the way.
    void tour(const std::function<void()>& look) {
        look();
        tap("play_btn");
        look();
        play(1, 1s);
        look();
        openOptions();
        look();
        tap("sound");
        look();
        finish();
        look();
        tap("nextbtnn");
        play(9, 1s);
        finish();
        wait(10ms);
        look();
        tap("nextbtnn1");
        look();
    }

    std::unique_ptr<HeadlessGame> game;
    std::shared_ptr<RootView> link;  ///< The latest level's.
    std::vector<int> levelsMade;

private:
    void close() {
        if (!game) return;
        EXPECT_THAT(game->stage.takeFaults(), IsEmpty());
        link.reset();
        game.reset();
    }

    const Symbol blank_{};
    const TemporaryFolder folder_;
};

}  // namespace harlowmere
