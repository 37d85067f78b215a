/*
 * Builds larger conditions out of smaller ones. Each result keeps its own copies of its operands,
 * so a table can combine temporaries freely, and flags are looked up only when holdsIn is called.
 */
#include "levels/common/flags.h"

namespace harlowmere {

Condition operator!(const Condition& condition) {
    return Condition([condition](const Flags& flags) { return !condition.holdsIn(flags); });
}

Condition operator&&(const Condition& left, const Condition& right) {
    return Condition(
        [left, right](const Flags& flags) { return left.holdsIn(flags) && right.holdsIn(flags); });
}

Condition operator||(const Condition& left, const Condition& right) {
    return Condition(
        [left, right](const Flags& flags) { return left.holdsIn(flags) || right.holdsIn(flags); });
}

Condition never() {
    // An empty condition always holds, so its opposite never does.
    return !Condition();
}

// Both ends count: 1 to 3 needs flags 1, 2 and 3. If `last` is below `first`, it holds at once.
Condition allOf(Family family, int first, int last) {
    return Condition([=](const Flags& flags) {
        for (int number = first; number <= last; ++number) {
            if (!flags.contains(family(number))) return false;
        }
        return true;
    });
}

}  // namespace harlowmere
