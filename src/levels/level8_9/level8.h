// Level 8, the cellar workshop: its items, and the flags that carry its plot. docs/levels/8-workshop.md
// tells it.
#pragma once

#include "levels/level8_9/rules.h"

namespace harlowmere::level8 {

using level8_9::open;
using level8_9::use;

constexpr Item plate{1};
constexpr Item cloth{2};
constexpr Item screwdriver{3};
constexpr Item hexKey{4};
constexpr Item cards{5};
constexpr Item redKey{6};
constexpr Item crowbar{7};
constexpr Item spectacleCase{8};
constexpr Item doorKey{9};

constexpr Flag platePolished = use(1);
constexpr Flag lampUnbolted = use(2);
/// The switchboard's screws count from 1.
constexpr Flag screwOut(int screw) {
    return use(2 + screw);
}
constexpr Flag cardsDealt = use(7);
constexpr Flag redKeyInLock = use(8);
constexpr Flag crateOpen = use(9);
constexpr Flag doorUnlocked = use(10);

constexpr Flag drawersOpen = open(1);
constexpr Flag orderPressed = open(2);
constexpr Flag roundBoxOpen = open(3);
constexpr Flag lanternDrawerOpen = open(5);
constexpr Flag redBoxOpen = open(11);
constexpr Flag cardsMatched = open(12);
constexpr Flag doorOpen = open(18);
constexpr Flag lampsLit = open(20);
constexpr Flag wiresBared = open(21);

/// The plate has been put away for good, polished or not.
constexpr Flag plateSpent{"fr", 1};

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level8
