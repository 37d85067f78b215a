// Brings an item's panel in and sends it away again. While one is in, the item's icon is out of its
// slot, a blocker lies over the view and the options button is covered. Only one is in at a time.
#pragma once

#include <optional>
#include <string_view>

#include "clip/clip.h"
#include "levels/common/level_plan.h"

namespace harlowmere {

struct PanelRules {
    enum class Retirement { atPickUp, atClose };

    std::string_view suffix;  ///< Of the names "panel3_mc" and so on.
    std::string_view closeSuffix;
    EventType closeEvent;
    std::string_view blocker;
    Tween in;
    std::optional<Tween> out;  ///< With none, the panel is hidden where it is.
    /// When a spent item leaves the strip.
    Retirement retirement;
};

class ExaminePanels {
public:
    ExaminePanels(Level& level, const PanelRules& rules, const std::vector<Panel>& panels, Task onClosed);

    bool hasPanel(Item item) const { return panelOf(item) != nullptr; }
    /// Null while none is in.
    const Panel* current() const { return current_; }
    Clip& clipOf(const Panel& panel) const;
    Clip& closeButtonOf(const Panel& panel) const;

    /// False if the item has no panel or another is in.
    bool open(Item item);
    /// To be called when an item has been taken, before it gets its slot.
    void notePickUp();

private:
    const Panel* panelOf(Item item) const;
    void close();
    void cover(bool covered);

    Level& level_;
    const PanelRules& rules_;
    const std::vector<Panel>& panels_;
    Task onClosed_;
    const Panel* current_ = nullptr;
};

}  // namespace harlowmere
