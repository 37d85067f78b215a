// The things in the conservatory that change: furniture, locks, and what the panels hold.
#pragma once

#include <vector>

#include "levels/common/level_plan.h"

namespace harlowmere::level7 {

std::vector<Prop> props();

}  // namespace harlowmere::level7
