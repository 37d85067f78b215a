// Two rows of three cards, as the script of the frame that holds them. `s2` pairs with `ss2`, and so on.
// A card that isn't the waiting card's partner undoes every pair. It starts afresh at every visit.
#pragma once

#include "levels/common/script.h"

namespace harlowmere {

struct CardMatch {
    static constexpr int faceDown = 1;
    static constexpr int faceUp = 3;

    Script onSolved;

    void operator()(Level& level, Clip& puzzle) const;
};

}  // namespace harlowmere
