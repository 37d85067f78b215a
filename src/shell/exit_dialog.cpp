#include "shell/exit_dialog.h"

namespace harlowmere {
namespace {

constexpr double shownY = 328.7;
constexpr double awayY = 1500;

void show(Clip& dialog) {
    // As a tween, so that it takes over from a fade-out, which then never puts the dialog away.
    dialog.tween({.y = shownY, .alpha = 1});
    dialog.setVisible(true);
}

void fadeOut(Clip& dialog) {
    const auto putAway = [&dialog] {
        dialog.setVisible(false);
        dialog.setY(awayY);
    };
    dialog.tween({.time = 700ms, .alpha = 0, .onComplete = putAway});
}

}  // namespace

void wireExitDialog(Clip& dialog, Music& music, Application& application) {
    dialog.on(EventType::backKey, "handleKeys", [&dialog](const Event&) { show(dialog); });
    dialog.child("no_btn").arm(EventType::press, "noFunclose1", [&dialog](const Event&) { fadeOut(dialog); });
    dialog.child("yes_btn").arm(EventType::press, "yesFunclose1", [&music, &application](const Event&) {
        music.stop();
        application.quit();
    });
}

}  // namespace harlowmere
