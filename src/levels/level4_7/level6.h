// Level 6, the dining room: its items, and the flags that carry its plot. docs/levels/6-dining-room.md
// tells it.
#pragma once

#include "levels/level4_7/rules.h"

namespace harlowmere::level6 {

using level4_7::cl;
using level4_7::open;
using level4_7::use;

constexpr Item cake{1};
constexpr Item pictureBox{2};
constexpr Item menuCard{3};
constexpr Item tureen{4};
constexpr Item leftHalfCrest{5};
constexpr Item cakeKnife{6};
constexpr Item wholeCrest{7};
constexpr Item shutterHandle{8};
constexpr Item iceChestKey{9};
constexpr Item doorKey{10};
constexpr Item redCup{11};
constexpr Item blueCup{12};
constexpr Item yellowCup{13};
constexpr Item greenCup{14};
constexpr Item rightHalfCrest{16};

constexpr Flag triptychSeen = cl(1);
constexpr Flag spoonsSeen = cl(2);

constexpr Flag flourBoxOpen = open(1);
constexpr Flag caddyOpen = open(2);
constexpr Flag sideboardOpen = open(3);
constexpr Flag lowerDresserOpen = open(4);
constexpr Flag upperDresserOpen = open(6);
constexpr Flag tilesUpright = open(7);
constexpr Flag shutterOpen = open(8);
constexpr Flag tureenOpen = open(10);
constexpr Flag picturesPaired = open(11);
constexpr Flag cabinetOpen = open(14);

// The cups are use(1) to use(4), and the crests use(6) to use(8).
constexpr Flag handleFitted = use(5);
constexpr Flag iceChestOpen = use(9);
constexpr Flag doorUnlocked = use(10);
constexpr Flag cakeCut = use(11);

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level6
