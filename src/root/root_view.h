// All that a level may ask of the shell. Each level gets a view of its own, which knows the level's
// number. Once the running-level screen is left the view is cut off and every call does nothing, so the
// pending steps of an abandoned level can't touch what follows.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace harlowmere {

class Clip;

class RootView {
public:
    virtual ~RootView() = default;

    /// Starts the level's clock, or lets it start when the options panel closes.
    virtual void startClock() = 0;
    /// Shows or hides `ophide`, the cover over the options button.
    virtual void coverOptions(bool covered) = 0;
    /// Shows an interstitial advert, or loads one for next time.
    virtual void interAdFun() = 0;

    // The end of a level, in the order of use.

    virtual void hideOptions() = 0;
    /// Stops the level's clock for good and turns its time into its score.
    virtual void scoreFunc() = 0;
    /// Saves progress.
    virtual void incFunc() = 0;
    /// Sets `myb[number]`, which makes the level page open one page further on.
    virtual void setMyb(int number) = 0;
    /// Sends the root to "escapepage" or "scorepage".
    virtual void showResult(std::string_view label) = 0;
};

/// Makes the level of that number, 1 to 9. None of its scripts runs until it is added to the display.
using LevelFactory = std::function<std::shared_ptr<Clip>(int number, std::shared_ptr<RootView> root)>;

}  // namespace harlowmere
