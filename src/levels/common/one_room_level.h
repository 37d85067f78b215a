// The template of level 1 and of levels 4 to 9. The room is "bg1", each close-up has one fixed back
// target, one item at a time is selected, and a table says what using it on a target does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/common/level.h"

namespace harlowmere {

struct OneRoomRules {
    LevelRules level;
    /// From each showing of the room to the start step, which the first time starts the clock.
    Duration startDelay{};
    /// Level 1 keeps its selection through a miss or a panel, and allows no use while a panel is in.
    bool stickySelection = false;
    /// The clip that covers the whole level during an animation, if there is one.
    std::string_view animationBlocker;
};

struct UseRow {
    enum class Spends {
        item,
        piece,    ///< One of the level's stack.
        nothing,  ///< A tool: its icon is out of its slot until a script returns it.
    };

    struct Shows {
        std::string path;
        int frame = 2;
    };

    Item item;
    int area = 0;        ///< The target is `hitstobj` with this number,
    std::string target;  ///< or has this name.
    Condition needs;
    Spends spends = Spends::item;
    Flag sets;
    Shows shows;  ///< A clip of the level, and the frame it goes to.
    bool advert = false;
    Script then;
};

struct RoomPlan {
    /// The views of the room's hotspots, `hit1` first.
    std::vector<std::string> bg1array;
    std::vector<UseRow> usetable;
};

class OneRoomLevel final : public Level {
public:
    OneRoomLevel(const LevelContext& context, const OneRoomRules& rules, LevelPlan plan, RoomPlan room);

    std::optional<Item> selection() const { return dummy_; }
    /// Applies the selected item to a use target.
    void hitobject(const Clip& target);
    void retire(Item item) override;
    /// Shows or hides the animation blocker.
    void block(bool blocked);

private:
    void enterView(const View& view) override;
    bool inCloseUp() const override { return !backtarget_.empty(); }
    void select(Item item) override;
    void panelClosed() override;
    void startGame();
    void apply(const UseRow& row);
    void dropSelection();

    const OneRoomRules roomRules_;
    const RoomPlan room_;
    std::string backtarget_;
    std::optional<Item> dummy_;
    bool gamestart_ = false;
};

namespace steps {

/// Makes the clip at `path` a use target.
Script target(const std::string& path);
/// Makes the child `hitstobj` with this number a use target.
Script area(int number);
/// Puts a tool's icon back in its slot.
Script returnTool(Item tool);
/// Show and hide the animation blocker.
Script block();
Script unblock();

}  // namespace steps
}  // namespace harlowmere
