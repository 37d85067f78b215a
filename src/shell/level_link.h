#pragma once

#include "clip/clip.h"
#include "clip/services.h"
#include "root/root_view.h"
#include "shell/bookmark.h"
#include "shell/level_clock.h"
#include "shell/progress.h"

namespace harlowmere {

/// One level object's view of the root, with its clock. The level is the one that `bookmark` names when
/// the link is made.
class LevelLink final : public RootView {
public:
    LevelLink(Clip& root, Bookmark& bookmark, Progress& progress, AdvertService& adverts);

    LevelClock& clock() { return clock_; }
    /// Stops the clock, and makes every later call of the level do nothing.
    void cutOff();

    void startClock() override;
    void coverOptions(bool covered) override;
    void interAdFun() override;
    void hideOptions() override;
    void scoreFunc() override;
    void incFunc() override;
    void setMyb(int number) override;
    void showResult(std::string_view label) override;

private:
    Clip& root_;
    Bookmark& bookmark_;
    Progress& progress_;
    AdvertService& adverts_;
    const int level_;
    LevelClock clock_;
    bool connected_ = true;
};

}  // namespace harlowmere
