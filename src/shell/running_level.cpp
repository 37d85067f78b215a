/*
 * Starts a level in two steps. show makes a new link and the options panel, which needs the link's
 * clock; 10 ms later startFunc has the factory build the level with the same link and puts it in
 * cont_mc.
 */
#include "shell/running_level.h"

#include "shell/options_panel.h"

namespace harlowmere {

RunningLevel::RunningLevel(Clip& root, LevelFactory levels, Bookmark& bookmark, Progress& progress,
                           Music& music, const Services& services)
    : root_(root),
      levels_(std::move(levels)),
      bookmark_(bookmark),
      progress_(progress),
      music_(music),
      services_(services) {}

void RunningLevel::show() {
    link_ = std::make_shared<LevelLink>(root_, bookmark_, progress_, services_.adverts);
    root_.child("optionsPanel").attach<OptionsPanel>(root_, bookmark_.lev, link_->clock(), music_, services_);
    // The container lasts for this showing only, and so does a delay of its own.
    root_.child("cont_mc").after(10ms, IfRemoved::drop, [this] { startFunc(); });
}

void RunningLevel::leave() {
    // The link is empty until the first show.
    if (link_) link_->cutOff();
}

void RunningLevel::startFunc() {
    // Held here until the next showing's level takes its place.
    bgClip_ = levels_(bookmark_.lev, link_);
    root_.child("cont_mc").addChild(bgClip_);
}

}  // namespace harlowmere
