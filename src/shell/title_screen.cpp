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
    root.child("play_btn").arm(EventType::press, "playfun", [&root, &bookmark](const Event&) {
        bookmark.lev = 1;
        root.gotoAndStop(screens::levelPage);
    });
    Bookmark afterPlay = bookmark;
    afterPlay.lev = 1;
    foreseeLevelPage(root.stage(), afterPlay);
    root.child("more_btn").arm(EventType::click, "decorefun", opens(application, settings::makerPage));
    music.play();
    music.followActivation(root);
}

}  // namespace harlowmere
