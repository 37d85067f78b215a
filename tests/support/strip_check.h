#pragma once

#include <string>

#include "support/player.h"

namespace harlowmere {

/// What is wrong with the strip; empty if nothing is. It must hold every item that is taken and not used
/// up, with each icon on its own slot. `atRest`, it must hold nothing else and show every icon.
std::string checkStrip(const Player& player, bool atRest);

}  // namespace harlowmere
