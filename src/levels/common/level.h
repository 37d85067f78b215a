// What every level is: a clip whose frames are its views, with flags, a strip, panels, props and an end.
// `LevelRules` say how the level's template behaves, and a `LevelPlan` says what is in the level.
// `OneRoomLevel` and `TwoRoomLevel` add the ways of moving about and of using an item.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "clip/clip.h"
#include "clip/services.h"
#include "levels/common/examine_panels.h"
#include "levels/common/inventory_strip.h"
#include "levels/common/level_plan.h"
#include "root/level_symbol.h"
#include "root/root_view.h"

namespace harlowmere {

struct LevelContext {
    Stage& stage;
    std::shared_ptr<RootView> root;
    Random random;
};

struct LockRules {
    Duration arming{};
    Duration opening{};  ///< From the tap that solves a lock to its success step.
    bool advert = true;
};

struct LevelRules {
    StripRules strip;
    PanelRules panels;
    LockRules locks;
    std::string_view spotStem;
    /// What item spots, use targets and the buttons of views and props answer.
    EventType controlEvent;
    /// For the delays of a prop whose view has been left.
    IfRemoved delays;
};

class Level : public Clip {
public:
    /// The symbol whose frames are the level's views.
    static std::string symbolOf(int number) { return levelSymbol(number); }

    const LevelRules& rules() const { return rules_; }
    const LevelPlan& plan() const { return plan_; }
    RootView& root() const { return *root_; }
    const Random& random() const { return random_; }
    InventoryStrip& strip() { return strip_; }
    ExaminePanels& panels() { return panels_; }

    bool holds(const Condition& condition) const { return condition.holdsIn(flags_); }
    const Flags& flags() const { return flags_; }
    void set(Flag flag);
    void clear(Flag flag);

    /// The clip at a script's path; see steps.h.
    Clip& resolve(Clip& self, std::string_view path);
    /// Runs the task later, under the level's rule for clips that have been left. With no time, at once.
    void delay(Clip& clip, Duration time, Task task) const;
    void armControl(Clip& control, std::string_view handler, Listener listener) const;
    /// The back button shows only in a close-up, and never after the end.
    void showBack(bool shown);
    /// A view that a tap on this one leads to. While the player looks, it is drawn ahead as it will show,
    /// in the order named, so the likeliest should come first.
    void leadsTo(std::string_view label);

    /// Arms the spot, a child of `holder`. With every slot full, a tap leaves the item lying there.
    void offer(Clip& holder, Item item);
    void offerPiece(Clip& holder, int number);
    void spendPiece();
    virtual void retire(Item item) { strip_.remove(item); }

    /// Takes the score, saves, and a second later hands over to the result screen. Only the first call
    /// counts.
    void end();
    bool ended() const { return ended_; }

protected:
    Level(const LevelContext& context, const LevelRules& rules, LevelPlan plan);

    /// The template's share of a view's script, which comes first.
    virtual void enterView(const View& view) = 0;
    virtual bool inCloseUp() const = 0;
    /// The item's icon has been pressed, and has its glows.
    virtual void select(Item item) = 0;
    virtual void panelClosed() {}

private:
    void adopt(Clip& clip) override;
    void bringToLife(Clip& clip, const Prop& prop);
    void foresee(std::vector<std::string> views);
    void flagsChanged();
    /// Gives a copy of a view, apart from the display, the look that the level's props have on it.
    void dress(Clip& copy, Clip& within);
    const Prop* propAt(const std::string& path) const;
    bool isSpotOfTakenItem(const Clip& clip) const;
    void pickUp(Clip& spot, Item item, Flag takenFlag);
    void setPiecesHeld(int count);

    const LevelRules rules_;
    const LevelPlan plan_;
    std::shared_ptr<RootView> root_;
    Random random_;
    Flags flags_;
    InventoryStrip strip_;
    ExaminePanels panels_;
    int piecesHeld_ = 0;
    bool ended_ = false;
    std::vector<std::string> waysOut_;  ///< Of the view that shows, as far as they are known.
    std::set<std::string> seen_;        ///< The views shown so far.
    bool entering_ = false;
    int entries_ = 0;
    bool refreshing_ = false;
};

}  // namespace harlowmere
