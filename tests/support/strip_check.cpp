/*
 * Compares the strip with the art and with the walkthrough's `spent` rows, and returns the first
 * disagreement. It goes by the icons in the art rather than by the strip's items, so a taken item
 * that has dropped out is noticed too.
 */
#include "support/strip_check.h"

#include <algorithm>

namespace harlowmere {

std::string checkStrip(const Player& player, bool atRest) {
    Level& level = player.level();
    const InventoryStrip& strip = level.strip();
    const std::vector<Spent>& spentRows = player.walkthrough().spent;
    for (const auto& icon : level.child(level.rules().strip.clip).children()) {
        if (!icon->name().starts_with(level.rules().strip.iconStem)) continue;
        const Item item{icon->number()};
        const std::string name = "item " + std::to_string(item.number);
        const auto row = std::ranges::find(spentRows, item, &Spent::item);
        const bool spent = row != spentRows.end() && level.holds(row->when);
        const auto slots = std::ranges::count(strip.items(), item);

        if (slots > 1) return name + " is in two slots";
        if (slots == 0) {
            // An item without a row never counts as spent, so once taken it must stay in the
            // strip.
            if (level.holds(taken(item)) && !spent) return name + " is lost";
            if (icon->visible()) return name + " shows its icon without being held";
            continue;
        }
        const int slot = static_cast<int>(std::ranges::find(strip.items(), item) - strip.items().begin()) + 1;
        if (!level.holds(taken(item))) return name + " is held without having been taken";
        if (icon->position() != strip.slot(slot).position()) return name + " is not on its slot";
        // While things still move, a spent item may linger in its slot.
        if (atRest && spent) return name + " is still held although it is used up";
        const bool atWork = row != spentRows.end() && level.holds(row->atWork);
        if (atRest && !atWork && !icon->visible()) return name + " shows no icon";
    }
    return {};
}

}  // namespace harlowmere
