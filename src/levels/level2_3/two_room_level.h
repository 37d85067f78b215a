// The template of levels 2 and 3. The rooms "pg1" and "pg2" lead to each other by arrows. The back button
// stands on the close-ups only, and gathers a handler at each jump until a room removes it; a press runs
// them all in order. A chosen item is a held flag, which the props that want the item test themselves.
#pragma once

#include <optional>
#include <string>

#include "levels/common/dial_lock.h"
#include "levels/common/level.h"
#include "levels/common/steps.h"

namespace harlowmere::level2_3 {

constexpr Family ph{"ph"};  ///< Progress.
constexpr Family wd{"wd"};  ///< A piece of wood has been taken.

/// A plain item is in the hand. For an item with a panel: the panel has been opened at some time.
constexpr Flag held(Item item) {
    return {"h", item.number};
}

struct BackHandler {
    std::string_view name;
    std::string_view view;
    bool letsGo = true;  ///< Whether it puts the held item down.
};

constexpr BackHandler backbutton1{.name = "backbutton1", .view = "pg1"};
constexpr BackHandler backbutton2{.name = "backbutton2", .view = "pg2"};

class TwoRoomLevel final : public Level {
public:
    TwoRoomLevel(const LevelContext& context, LevelPlan plan, Point panelPlace);

    void addBackHandler(const BackHandler& handler);
    /// Puts the held item down, and its glows go out with it.
    void objvarfunc();
    void retire(Item item) override;

private:
    void enterView(const View& view) override;
    bool inCloseUp() const override { return currentFrame() > 2; }
    void select(Item item) override;
    void changeRoom(std::string_view room);

    std::optional<Item> dummyObjMc_;  ///< The item whose icon was pressed last.
    bool gamestart_ = false;
};

/// A hotspot that goes to a close-up and gives its back button a handler. It is hidden once `until` holds.
Script jump(const std::string& path, const std::string& view, BackHandler back,
            const Condition& until = never());
/// Arms a room's `hit1`, `hit2` and so on as jumps to these close-ups.
Script hotspots(const std::vector<std::string>& closeUps, BackHandler back);
/// For the script of a close-up that can be reached without a jump.
Script backLeadsTo(BackHandler back);
/// A control that acts once, while the item is held and `needs` holds. The script retires the item, if
/// that is what the use does.
Script useOn(const std::string& path, Item item, const Script& script, const Condition& needs = {});
/// Puts the held item down, so that it has to be chosen again.
Script letGo();

}  // namespace harlowmere::level2_3
