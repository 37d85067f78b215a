#include "shell/level_page.h"

#include <algorithm>
#include <array>

#include "clip/stage.h"
#include "root/level_symbol.h"
#include "shell/screens.h"

namespace harlowmere {
namespace {

/// Where the strip rests on each page.
constexpr std::array<double, 5> pageX{60, -1000, -2000, -3000, -4000};
constexpr int pageCount = static_cast<int>(pageX.size());
constexpr Duration turnTime = 1s;
constexpr int openFrame = 2;

Clip& strip(Clip& root) {
    return root.child("coml.comlevel");
}

int openingPage(const Bookmark& bookmark) {
    const int page = (bookmark.lev + 1) / 2;
    return page < pageCount && bookmark.myb.test(static_cast<std::size_t>(page)) ? page + 1 : page;
}

double xOf(int page) {
    return pageX.at(static_cast<std::size_t>(page - 1));
}

void showArrows(Clip& root, int page) {
    // The arrows are named for the way the strip moves: `nextlevel` leads to the lower levels.
    root.child("nextlevel").setVisible(page > 1);
    root.child("prevlevel").setVisible(page < pageCount);
}

/// The page at rest, before anything is armed.
void layOut(Clip& root, int page) {
    for (int level = 1; level <= levelCount; ++level) strip(root).child("levl", level).gotoAndStop(openFrame);
    showArrows(root, page);
    strip(root).setX(xOf(page));
}

void foreseePage(Stage& stage, int page) {
    stage.foresee([&stage, page] {
        auto preview = stage.makeApart(screens::rootSymbol);
        preview->gotoAndStop(screens::levelPage);
        layOut(*preview, page);
        return preview;
    });
}

void goToPage(Clip& root, int page, Duration time) {
    showArrows(root, page);
    strip(root).tween({.time = time, .x = xOf(page)});
    // A turn draws the rooms that slide in as they first appear, unless they are drawn already.
    for (const int near : {page - 1, page + 1}) {
        if (near >= 1 && near <= pageCount) foreseePage(root.stage(), near);
    }
    // The levels in sight open on their first views, which are drawn ahead while the player chooses.
    for (const int level : {2 * page - 1, 2 * page}) {
        if (level <= levelCount) {
            Stage& stage = root.stage();
            stage.foresee([&stage, level] { return stage.makeApart(levelSymbol(level)); });
        }
    }
}

void turn(Clip& root, int pages) {
    const auto resting = std::ranges::find(pageX, strip(root).x());
    if (resting == pageX.end()) return;
    const int page = static_cast<int>(resting - pageX.begin()) + 1 + pages;
    if (page >= 1 && page <= pageCount) goToPage(root, page, turnTime);
}

}  // namespace

void foreseeLevelPage(Stage& stage, const Bookmark& bookmark) {
    foreseePage(stage, openingPage(bookmark));
}

void showLevelPage(Clip& root, Bookmark& bookmark) {
    layOut(root, openingPage(bookmark));
    root.child("nextlevel").arm(EventType::press, "nextfunction", [&root](const Event&) { turn(root, -1); });
    root.child("prevlevel").arm(EventType::press, "prevlevelfun", [&root](const Event&) { turn(root, +1); });
    for (int level = 1; level <= levelCount; ++level) {
        Clip& button = strip(root).child("levl", level);
        button.arm(EventType::press, "levelSelected", [&root, &bookmark, level](const Event&) {
            bookmark.lev = level;
            root.gotoAndStop(screens::runningLevel);
        });
    }
    // Also ends whatever turn of the strip was under way when the page was last left.
    goToPage(root, openingPage(bookmark), Duration::zero());
}

}  // namespace harlowmere
