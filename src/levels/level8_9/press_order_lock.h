// A lock of buttons `g1`, `g2` and so on that must be pressed in one order, as the script of the frame
// that holds them. A pressed button lights, and a wrong press starts the order again. It never disarms.
#pragma once

#include <vector>

#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace harlowmere {

struct PressOrderLock {
    std::vector<int> order;  ///< Each button's number, once.
    /// Set as the order is completed. From then on any press opens the lock, if `needs` holds.
    Flag remembers;
    Condition needs;
    Script opens;

    void operator()(Level& level, Clip& lock) const;
};

}  // namespace harlowmere
