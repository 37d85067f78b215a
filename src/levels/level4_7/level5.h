// Level 5, the schoolroom: its items, and the flags that carry its plot. docs/levels/5-schoolroom.md
// tells it.
#pragma once

#include "levels/level4_7/rules.h"

namespace harlowmere::level5 {

using level4_7::cl;
using level4_7::open;
using level4_7::use;

// Items 1 to 7 are the ones with a panel, and the panel has the item's number: pencilCase is 5,
// its panel is panel5_mc and its icon picture is obj5. Renumbering one means changing those names
// too.
constexpr Item teddy{1};
constexpr Item train{2};
constexpr Item elephant{3};
constexpr Item boat{4};
constexpr Item pencilCase{5};
constexpr Item card{6};
constexpr Item apple{7};
constexpr Item penknife{8};
constexpr Item duster{9};
constexpr Item pan{10};
constexpr Item goldMedal{11};
constexpr Item silverMedal{12};
constexpr Item wax{13};
constexpr Item triangleBlock{14};
constexpr Item roundBlock{15};
constexpr Item squareBlock{16};
constexpr Item starBlock{17};
constexpr Item doorKey{18};

// Each number equals the use area in the row that sets the flag: the duster's area 1 sets use(1),
// and the door key's area 11 sets use(11).
constexpr Flag boardWiped = use(1);
constexpr Flag triangleFitted = use(2);
constexpr Flag roundFitted = use(3);
constexpr Flag squareFitted = use(4);
constexpr Flag starFitted = use(5);
constexpr Flag goldFitted = use(6);
constexpr Flag silverFitted = use(7);
constexpr Flag panOnStove = use(8);
constexpr Flag waxMelted = use(9);
constexpr Flag appleCut = use(10);
constexpr Flag doorUnlocked = use(11);

// The number 5 is not taken. cl(1) to cl(6) have no names here, as the slate views set them by
// number and solv5 asks for them as a range.
constexpr Flag sumsShown = open(1);
constexpr Flag stainedGlassShown = open(2);
constexpr Flag matRolled = open(3);
constexpr Flag pencilCaseOpen = open(4);
constexpr Flag toyChestOpen = open(6);
constexpr Flag deskOpen = open(7);
constexpr Flag redCabinetOpen = open(8);
constexpr Flag blueCabinetOpen = open(9);
constexpr Flag slateDoorOpen = open(10);
constexpr Flag appleDoorOpen = open(11);
constexpr Flag stoveLit = open(12);

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level5
