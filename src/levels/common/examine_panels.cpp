/*
 * Opens and closes the panel of one item at a time, with current_ as the record of which is in.
 * open prepares the panel, covers the view and arms its close button; that button leads to close,
 * which undoes the cover, puts the icon back or retires the item, and then tells the owner through
 * onClosed_.
 */
#include "levels/common/examine_panels.h"

#include <algorithm>
#include <utility>

#include "levels/common/level.h"

namespace harlowmere {

// The rules and panels are kept by reference, so both must outlive this object.
ExaminePanels::ExaminePanels(Level& level, const PanelRules& rules, const std::vector<Panel>& panels,
                             Task onClosed)
    : level_(level), rules_(rules), panels_(panels), onClosed_(std::move(onClosed)) {
    level.child(rules.blocker).setVisible(false);
    for (const Panel& panel : panels) clipOf(panel).setVisible(false);
}

Clip& ExaminePanels::clipOf(const Panel& panel) const {
    return level_.child("panel" + std::to_string(panel.number) + std::string(rules_.suffix));
}

Clip& ExaminePanels::closeButtonOf(const Panel& panel) const {
    return clipOf(panel).child("close" + std::to_string(panel.number) + std::string(rules_.closeSuffix));
}

bool ExaminePanels::open(Item item) {
    if (current_ || !hasPanel(item)) return false;
    current_ = panelOf(item);
    Clip& clip = clipOf(*current_);
    // Runs while the panel is still hidden, so what it changes is in place before the panel shows.
    current_->onOpen(level_, clip);
    cover(true);
    level_.strip().setOut(item, true);
    clip.setVisible(true);
    clip.setPointerEnabled(true);
    clip.tween(rules_.in);
    closeButtonOf(*current_).arm(rules_.closeEvent, "close", [this](const Event&) { close(); });
    return true;
}

void ExaminePanels::close() {
    // Cleared before the callbacks, so onClose and onClosed_ find no panel in.
    const Panel& panel = *std::exchange(current_, nullptr);
    Clip& clip = clipOf(panel);
    cover(false);
    panel.onClose(level_, clip);
    level_.strip().setOut(panel.item, false);
    // Tested after onClose, which may have set the flags that make the item spent. This happens
    // under either retirement rule.
    if (level_.holds(panel.spentWhen)) level_.retire(panel.item);
    // On its way out it takes no taps, so nothing can be taken from it, or close it again, once it is shut.
    clip.setPointerEnabled(false);
    if (rules_.out) {
        clip.tween(*rules_.out);
    } else {
        clip.setVisible(false);
    }
    level_.strip().fillnull();
    onClosed_();
}

void ExaminePanels::notePickUp() {
    if (rules_.retirement != PanelRules::Retirement::atPickUp) return;
    for (const Panel& panel : panels_) {
        if (level_.holds(panel.spentWhen)) level_.retire(panel.item);
    }
}

// The pointer leads into panels_, so that list must not change while a panel is in.
const Panel* ExaminePanels::panelOf(Item item) const {
    const auto found = std::ranges::find(panels_, item, &Panel::item);
    return found == panels_.end() ? nullptr : &*found;
}

void ExaminePanels::cover(bool covered) {
    level_.child(rules_.blocker).setVisible(covered);
    level_.root().coverOptions(covered);
}

}  // namespace harlowmere
