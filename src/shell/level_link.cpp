/*
 * Passes a level's requests on to the root clip, the bookmark, the progress and the adverts while
 * the link is connected. Nothing here connects it again after `cutOff`.
 */
#include "shell/level_link.h"

#include "clip/stage.h"
#include "shell/adverts.h"

namespace harlowmere {

// The number is copied, because `bookmark.lev` changes as soon as another level is chosen, and
// each tick must still count for this one.
LevelLink::LevelLink(Clip& root, Bookmark& bookmark, Progress& progress, AdvertService& adverts)
    : root_(root),
      bookmark_(bookmark),
      progress_(progress),
      adverts_(adverts),
      level_(bookmark.lev),
      clock_(root.stage().scheduler(), [&progress, level = level_] { progress.timerFunc(level); }) {}

void LevelLink::cutOff() {
    connected_ = false;
    clock_.stop();
}

void LevelLink::startClock() {
    if (connected_) clock_.start();
}

void LevelLink::coverOptions(bool covered) {
    if (connected_) root_.child("ophide").setVisible(covered);
}

void LevelLink::interAdFun() {
    // Qualified, since the plain name would find this method, which takes no argument.
    if (connected_) harlowmere::interAdFun(adverts_);
}

void LevelLink::hideOptions() {
    if (connected_) root_.child("options").setVisible(false);
}

void LevelLink::scoreFunc() {
    if (!connected_) return;
    // Stopped first, so that no tick alters the time once it is scored.
    clock_.stop();
    progress_.scoreFunc(level_);
}

void LevelLink::incFunc() {
    if (connected_) progress_.incFunc();
}

void LevelLink::setMyb(int number) {
    if (connected_) bookmark_.myb.set(static_cast<std::size_t>(number));
}

void LevelLink::showResult(std::string_view label) {
    if (connected_) root_.gotoAndStop(label);
}

}  // namespace harlowmere
