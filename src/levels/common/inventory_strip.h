// The items that the player holds: packed from slot 1, shown five to a page, between two arrows.
//
// The list of items is the only record. Slots and icons are laid out from it after every change, so an
// icon shows exactly while its item is held, and no slot can be emptied in another item's name.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "clip/clip.h"
#include "levels/common/flags.h"

namespace harlowmere {

/// When the next arrow is lit. Under either rule it is lit while the following page holds an item.
enum class ArrowRule {
    /// Also whenever the strip is paged back to page 2, or closes a gap with six or more items left.
    slotsixrule,
    /// At no other time.
    nextpagerule,
};

struct StripRules {
    std::string_view clip;
    std::string_view slotStem;
    std::string_view iconStem;
    ArrowRule arrows;
};

class InventoryStrip {
public:
    /// `level` holds the strip's clip, the arrows `next_inv` and `prev_inv` and their covers `nhit` and
    /// `phit`.
    InventoryStrip(Clip& level, const StripRules& rules, const std::function<void(Item)>& onIconPressed);

    /// In slot order.
    const std::vector<Item>& items() const { return items_; }
    bool contains(Item item) const { return slotOf(item) != 0; }
    bool full() const { return items_.size() == homes_.size(); }
    /// From 0.
    int page() const { return page_; }
    Clip& icon(Item item) const { return strip_.child(rules_.iconStem, item.number); }
    Clip& slot(int number) const { return strip_.child(rules_.slotStem, number); }

    /// Does nothing if the strip is full or holds the item already.
    void add(Item item);
    /// Closes the gap. Does nothing if the item isn't there.
    void remove(Item item);
    /// An item that is out, being examined or at work, keeps its slot but shows no icon.
    void setOut(Item item, bool out);

    /// Puts the selection's glows on the item's icon and slot, and on nothing else.
    void mark(Item item);
    /// Removes every glow.
    void fillnull();

    static constexpr int slotsPerPage = 5;

private:
    /// 0 if the item isn't held.
    int slotOf(Item item) const;
    int count() const { return static_cast<int>(items_.size()); }
    void turnPage(int step);
    void layOut();
    void showArrows();

    Clip& level_;
    Clip& strip_;
    StripRules rules_;
    std::vector<Point> homes_;
    std::vector<Item> items_;
    std::set<Item> out_;
    int page_ = 0;
    bool nextLitBySlotSix_ = false;
    double nextDimAlpha_;
    double prevDimAlpha_;
};

}  // namespace harlowmere
