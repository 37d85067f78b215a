// Level 4, the bakehouse: its items, and the flags that carry its plot. docs/levels/4-bakehouse.md tells it.
#pragma once

#include "levels/level4_7/rules.h"

namespace harlowmere::level4 {

using level4_7::cl;
using level4_7::open;
using level4_7::use;

// The number 8 is skipped, so the highest number, 15, is one more than the count of fourteen
// items. A new item needs a number that no other line here has.
constexpr Item tin{1};
constexpr Item biscuitTin{2};
constexpr Item rustyKnife{3};
constexpr Item whetstone{4};
constexpr Item frozenMould{5};
constexpr Item candle{6};
constexpr Item iceBoxHandle{7};
constexpr Item bagOfPieces{9};
constexpr Item boxKey{10};
constexpr Item sharpKnife{11};
constexpr Item dye{12};
constexpr Item doorKey{13};
constexpr Item hotWater{14};
constexpr Item iceBlock{15};

// A flag's number says nothing about an item: use(3) is iceBoxOpen, while item 3 is rustyKnife.
constexpr Flag waterDyed = use(1);
constexpr Flag loafCut = use(2);
constexpr Flag iceBoxOpen = use(3);
constexpr Flag iceMelted = use(4);
constexpr Flag lanternLit = use(5);
constexpr Flag keyBoxOpen = use(6);
constexpr Flag doorUnlocked = use(7);
constexpr Flag knifeGround = use(8);
constexpr Flag mouldThawed = use(9);
constexpr Flag piecesTippedOut = use(10);

// The families use, open and cl are numbered separately, so use(1), open(1) and cl(1) are three
// different flags.
constexpr Flag tinOpen = open(1);
constexpr Flag biscuitTinOpen = open(2);
constexpr Flag pictureFinished = open(3);
constexpr Flag leftCupboardOpen = open(4);
constexpr Flag rightCupboardOpen = open(5);
constexpr Flag safeOpen = open(6);
constexpr Flag lidOff = open(7);

constexpr Flag sackSignsSeen = cl(1);
constexpr Flag copperSignSeen = cl(2);
constexpr Flag ovenSignSeen = cl(3);

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level4
