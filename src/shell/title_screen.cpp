/*
 * Wires the title screen's buttons and, through played, gives the press handler and
 * foreseeLevelPage the same change to the bookmark, so that what is foreseen matches what a press
 * leads to.
 */
#include "shell/title_screen.h"

#include "shell/buttons.h"
#include "shell/language_box.h"
#include "shell/level_page.h"
#include "shell/screens.h"
#include "shell/settings.h"

namespace harlowmere {

void showTitleScreen(Clip& root, PlayerLanguage& language, Bookmark& bookmark, Music& music,
                     Application& application) {
    startfunloc(root, language);
    // Play opens the level page on the first level's page.
    const auto played = [](Bookmark played) {
        // Changes a copy, so foreseeing leaves the real bookmark as it is until Play is pressed.
        played.lev = 1;
        return played;
    };
    root.child("play_btn").arm(EventType::press, "playfun", [&root, &bookmark, played](const Event&) {
        // Set before the move, so that the level page opens on it.
        bookmark = played(bookmark);
        root.gotoAndStop(screens::levelPage);
    });
    foreseeLevelPage(root.stage(), played(bookmark));
    root.child("more_btn").arm(EventType::click, "decorefun", opens(application, settings::makerPage));
    music.play();
    music.followActivation(root);
}

}  // namespace harlowmere
