#pragma once

#include <bitset>

namespace harlowmere {

constexpr int levelCount = 9;

/// Where the player is among the levels. It lasts for one run and is never saved.
struct Bookmark {
    /// The level being played, or the one last played.
    int lev = 2;
    /// Bit N, from 1, is set once the second level on page N of the level page has been finished.
    std::bitset<6> myb;
};

}  // namespace harlowmere
