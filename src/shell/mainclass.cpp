/*
 * Builds the root clip and gives the screens their wiring. The constructor sets up the banner, the
 * display and the exit dialog, then registers a script for each screen's frame. From there control
 * moves by frame jumps, and the script of the frame reached clears up after the last screen before
 * it wires its own.
 */
#include "shell/mainclass.h"

#include "shell/exit_dialog.h"
#include "shell/label_class.h"
#include "shell/level_page.h"
#include "shell/preloader_class.h"
#include "shell/result_screens.h"
#include "shell/screens.h"
#include "shell/settings.h"
#include "shell/title_screen.h"

namespace harlowmere {

// Members are built in the order of their declaration, so `runningLevel_` comes last: it is handed
// the bookmark, the progress and the music.
Mainclass::Mainclass(Stage& stage, const Services& services, LevelFactory levels)
    : Clip(stage, screens::rootSymbol, "root"),
      language_(services.assets, services.store),
      progress_(services.store),
      music_(services.sound),
      runningLevel_(*this, std::move(levels), bookmark_, progress_, music_, services) {
    Application& app = services.application;
    services.adverts.showBanner(settings::bannerID);
    app.keepAwake();
    app.enterFullScreen();
    wireExitDialog(child("gamesClose_mc"), music_, app);

    // When the preloader calls back, the root plays on from frame 2, which gets no script here, to
    // frame 3, whose script stops it at the title.
    addScreen(1, [this, &app] {
        Clip& preloader = child("preloader");
        preloader.attach<PreloaderClass>(preloader, app, [this] { gotoAndPlay(2); });
    });
    addScreen(3, [this, &app] { showTitleScreen(*this, language_, bookmark_, music_, app); });
    addScreen(4, [this] { showLevelPage(*this, bookmark_); });
    addScreen(5, [this] { runningLevel_.show(); });
    addScreen(6, [this, &app] { showLevelComplete(*this, progress_.gameScore(bookmark_.lev), app); });
    addScreen(7, [this, &app] { showGameComplete(*this, progress_, app); });
    addScreen(8, [this, &app] { showEndScreen(*this, progress_, music_, app); });
}

void Mainclass::addScreen(int frame, Task wire) {
    addFrameScript(frame, [this, wire = std::move(wire)] {
        stop();
        // However the last screen was left, neither its level nor its pause cover reaches this one.
        runningLevel_.leave();
        child("stopPanel").setVisible(false);
        // Runs after `leave`, which would otherwise end the level that screen 5 had just shown.
        wire();
    });
}

void Mainclass::adopt(Clip& descendant) {
    if (LabelClass::isLabel(descendant)) descendant.attach<LabelClass>(descendant, language_, bookmark_);
}

}  // namespace harlowmere
