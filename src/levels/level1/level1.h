// Level 1, the kitchen: its items, and the flags that carry its plot. docs/levels/1-kitchen.md tells it.
#pragma once

#include "levels/common/level.h"

namespace harlowmere::level1 {

constexpr Item yellowGem{1};
constexpr Item emptyCan{2};
constexpr Item orange{3};
constexpr Item matches{4};
constexpr Item recipeBook{5};
constexpr Item banana{6};
constexpr Item tapHandle{7};
constexpr Item fullCan{8};
constexpr Item smallKey{9};
constexpr Item blueGem{10};
constexpr Item apple{11};
constexpr Item redGem{12};
constexpr Item greenGem{13};
constexpr Item doorKey{14};

constexpr Family h{"h"};  ///< A row of the use table is done.
constexpr Family a{"a"};  ///< A prop has reached a state, or a view has been seen.

constexpr Flag cookerOpen = a(1);
constexpr Flag cookerLit = a(2);
constexpr Flag canInBasin = a(3);
constexpr Flag tapMended = a(4);
constexpr Flag canFilled = a(5);
constexpr Flag smallDrawerOpen = a(6);
constexpr Flag appleGrown = a(7);
constexpr Flag cupboardOpen = a(8);
constexpr Flag boxUnlocked = a(9);
constexpr Flag boxSolved = a(10);
constexpr Flag bookDrawerOpen = a(11);
constexpr Flag tinsSeen = a(12);
constexpr Flag stillLifeSeen = a(13);
constexpr Flag plateSolved = a(14);
constexpr Flag plateTilesOut = a(15);
constexpr Flag plateTilesMatched = a(17);
constexpr Flag fruitDrawerOpen = a(21);

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level1
