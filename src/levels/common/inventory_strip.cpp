/*
 * Keeps the held items in one list and derives slots, icons and arrows from it. add, remove and
 * turnPage change the list or the page and then call layOut, which places the clips and ends with
 * showArrows. Being out is recorded apart from being held, so an item can lose its icon and keep
 * its slot.
 */
#include "levels/common/inventory_strip.h"

#include <algorithm>

namespace harlowmere {
namespace {

constexpr Point parkpoint{0.45, -428.6};
constexpr Glow glow{.blur = 5, .strength = 4, .quality = 4};
constexpr Glow glow1{.blur = 7, .strength = 5, .quality = 5};
constexpr double dim = 0.58;
constexpr double dimmer = 0.5;

}  // namespace

InventoryStrip::InventoryStrip(Clip& level, const StripRules& rules,
                               const std::function<void(Item)>& onIconPressed)
    : level_(level), strip_(level.child(rules.clip)), rules_(rules), nextDimAlpha_(dim), prevDimAlpha_(dim) {
    // Slots are numbered from 1 without gaps, and the first missing number ends the count. Their
    // starting positions become the homes that pages are laid out on.
    while (const Clip* each = strip_.find(std::string(rules.slotStem) + std::to_string(homes_.size() + 1))) {
        homes_.push_back(each->position());
    }
    for (const auto& each : strip_.children()) {
        if (!each->name().starts_with(rules.iconStem)) continue;
        each->setVisible(false);
        each->arm(EventType::press, "selectfun",
                  [onIconPressed](const Event& event) { onIconPressed({event.currentTarget.number()}); });
    }
    // These listeners hold `this`, so the strip must stay at one address while the arrows can be
    // pressed.
    level.child("next_inv").arm(EventType::press, "movenext_inv", [this](const Event&) { turnPage(+1); });
    level.child("prev_inv").arm(EventType::press, "moveprev_inv", [this](const Event&) { turnPage(-1); });
    showArrows();
}

void InventoryStrip::add(Item item) {
    if (full() || contains(item)) return;
    items_.push_back(item);
    layOut();
}

void InventoryStrip::remove(Item item) {
    const int freed = slotOf(item);
    if (freed == 0) return;
    // Must be worked out before the item is erased. Taking the third of seven moves later items
    // and leaves six, so the next arrow lights; taking the seventh moves none and leaves the
    // arrow's flag as it was.
    const bool laterItemsMove = freed < count();
    std::erase(items_, item);
    // layOut touches only the icons of held items, so this one has to be hidden here.
    icon(item).setVisible(false);
    nextLitBySlotSix_ = count() > slotsPerPage && (nextLitBySlotSix_ || laterItemsMove);
    layOut();
}

void InventoryStrip::setOut(Item item, bool out) {
    if (out) {
        out_.insert(item);
    } else {
        out_.erase(item);
    }
    icon(item).setVisible(contains(item) && !out);
}

void InventoryStrip::mark(Item item) {
    fillnull();
    if (!contains(item)) return;
    icon(item).setGlow(glow);
    slot(slotOf(item)).setGlow(glow1);
}

void InventoryStrip::fillnull() {
    for (const auto& each : strip_.children()) each->setGlow(std::nullopt);
}

int InventoryStrip::slotOf(Item item) const {
    const auto found = std::ranges::find(items_, item);
    return found == items_.end() ? 0 : static_cast<int>(found - items_.begin()) + 1;
}

void InventoryStrip::turnPage(int step) {
    // Fifteen slots give 15 / 5 - 1 = 2, so pages run from 0 to 2. There must be at least five
    // slots, or the upper limit would fall below the lower.
    page_ = std::clamp(page_ + step, 0, static_cast<int>(homes_.size()) / slotsPerPage - 1);
    // Past page 3 the slot-six rule leaves the arrows as they are.
    if (page_ == 0 || (step > 0 && page_ <= 2)) nextLitBySlotSix_ = false;
    // page_ counts from 0, so this is the second page, reached from the third.
    if (step < 0 && page_ == 1) nextLitBySlotSix_ = true;
    if (rules_.arrows == ArrowRule::nextpagerule) prevDimAlpha_ = dimmer;
    layOut();
}

void InventoryStrip::layOut() {
    for (std::size_t i = 0; i < homes_.size(); ++i) {
        // On page 1 the first five slots are parked, slot 6 takes the home of slot 1, and slot 11
        // that of slot 6.
        const auto parked = static_cast<std::size_t>(page_) * slotsPerPage;
        const Point place = i < parked ? parkpoint : homes_[i - parked];
        slot(static_cast<int>(i) + 1).setPosition(place);
        // Slots past the last item still have to be placed, but have no icon to go with them.
        if (i >= items_.size()) continue;
        icon(items_[i]).setPosition(place);
        icon(items_[i]).setVisible(!out_.contains(items_[i]));
    }
    if (rules_.arrows == ArrowRule::nextpagerule)
        nextDimAlpha_ = page_ >= 2 && count() > slotsPerPage ? dim : dimmer;
    showArrows();
}

void InventoryStrip::showArrows() {
    const auto showArrow = [this](const char* arrow, const char* cover, bool lit, double dimAlpha) {
        level_.child(arrow).setAlpha(lit ? 1 : dimAlpha);
        level_.child(cover).setVisible(!lit);
    };
    // Six items light the arrow on page 0, since 6 > 5. Ten don't on page 1, since 10 > 10 is
    // false.
    const bool followingPageHoldsItems = count() > (page_ + 1) * slotsPerPage;
    const bool litBySlotSix = rules_.arrows == ArrowRule::slotsixrule && nextLitBySlotSix_;
    showArrow("next_inv", "nhit", followingPageHoldsItems || litBySlotSix, nextDimAlpha_);
    showArrow("prev_inv", "phit", page_ > 0, prevDimAlpha_);
}

}  // namespace harlowmere
