/*
 * Fills in and wires the screens shown after a level, after the last level and at the end. Each
 * function finds its clips by name under root and arms the buttons, which either move root to
 * another screen's label or open a page through application. The totals come ready from Progress;
 * here they are only turned into text.
 */
#include "shell/result_screens.h"

#include "clip/check_box.h"
#include "shell/buttons.h"
#include "shell/screens.h"
#include "shell/settings.h"

namespace harlowmere {
namespace {

using enum EventType;

std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string minutesAndSeconds(std::int64_t seconds) {
    // There is no hours part: 3725 seconds read 62:05.
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void wireRateButton(Clip& button, Application& application) {
    button.arm(click, "ratefun2", opens(application, settings::storePage));
}

void wireCheckBox(Clip& clip) {
    auto& box = clip.attach<CheckBox>(clip);
    // Starts from a copy of the box's own format, so whatever isn't set here stays as it was.
    TextFormat myTf = box.textFormat();
    myTf.size = 35;
    myTf.colour = 0xFFFFFF;
    box.setTextFormat(std::move(myTf));
}

}  // namespace

void showLevelComplete(Clip& root, int score, Application& application) {
    root.child("levelscore_txt").setText(std::to_string(score));
    root.child("nextbtnn").arm(press, "nextfunc", goesTo(root, screens::levelPage));
    wireRateButton(root.child("rate_mc"), application);
}

void showGameComplete(Clip& root, const Progress& progress, Application& application) {
    root.child("totaltime_mc").setText(minutesAndSeconds(progress.overallTime()));
    root.child("totalscore_mc").setText(std::to_string(progress.overallScore()));
    root.child("nextbtnn1").arm(press, "nextfunc1", goesTo(root, screens::end));
    Clip& rate = root.child("rate_mc");
    // The delay is the button's own, so it is dropped if the button goes, and the captured
    // reference is not used after that.
    rate.after(10ms, IfRemoved::drop, [&rate, &application] { wireRateButton(rate, application); });
    Music::ignoreActivation(root);
    application.openPage(settings::storePage);
}

void showEndScreen(Clip& root, Progress& progress, Music& music, Application& application) {
    for (const char* box : {"box1", "box2", "box3"}) wireCheckBox(root.child(box));
    root.child("Again_btn").arm(press, "againfunc", [&root, &progress, &music](const Event&) {
        // Stored results replace those in memory. The music stops before the move, because the
        // title screen starts it again. Both objects are held by reference and must outlive the
        // button.
        progress.final_refresh();
        music.stop();
        root.gotoAndStop(screens::title);
    });
    root.child("level_btn").arm(click, "levelFun", goesTo(root, screens::levelPage));
    root.child("more_btn").arm(click, "decorefun", opens(application, settings::makerPage));
    root.child("try_btn").arm(click, "tryFun", opens(application, settings::makerPage));
    root.child("try_btn2").arm(click, "tryFun", opens(application, settings::makerPage));
    wireRateButton(root.child("rate_btn"), application);
}

}  // namespace harlowmere
