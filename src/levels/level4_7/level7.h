// Level 7, the conservatory: its items, and the flags that carry its plot. docs/levels/7-conservatory.md
// tells it.
#pragma once

#include "levels/level4_7/rules.h"

namespace harlowmere::level7 {

using level4_7::open;
using level4_7::use;

// The numbers run from 1 to 22 without a gap, so a new item takes 23. Reusing one would make two
// items equal, and the tables couldn't tell them apart.
constexpr Item jar{1};
constexpr Item sack{2};
constexpr Item seedCase{3};
constexpr Item tin{4};
constexpr Item card{5};
constexpr Item kettle{6};
constexpr Item iceCube{7};
constexpr Item crowbar{8};
constexpr Item tinOpener{9};
constexpr Item corkscrew{10};
constexpr Item leafToken{11};
constexpr Item moonKnob{12};
constexpr Item starKnob{13};
constexpr Item heartKnob{14};
constexpr Item pinkCup{15};
constexpr Item orangeCup{16};
constexpr Item blueCup{17};
constexpr Item frostKey{18};
constexpr Item copperKey{19};
constexpr Item parcel{20};
constexpr Item screwdriver{21};
constexpr Item doorKey{22};

// The knobs' flags run against those of their compartments: heart is use(11) with open(23), star
// use(12) with open(22), moon use(13) with open(21). No fixed offset leads from one to the other.
constexpr Flag crateOpen = use(1);
constexpr Flag kettleOn = use(2);
constexpr Flag iceMelted = use(3);
constexpr Flag copperLockerOpen = use(4);
constexpr Flag leafLockerOpen = use(5);
constexpr Flag frostLockerOpen = use(6);
constexpr Flag doorUnlocked = use(7);
constexpr Flag jarUncorked = use(8);
constexpr Flag caseUnscrewed = use(9);
constexpr Flag tinOpen = use(10);
constexpr Flag heartFitted = use(11);
constexpr Flag starFitted = use(12);
constexpr Flag moonFitted = use(13);
constexpr Flag orangeCupSet = use(14);
constexpr Flag blueCupSet = use(15);
constexpr Flag pinkCupSet = use(16);

// Numbers 8 to 12 and 14 to 18 are left out here because wrappingOff and trayOut compute them.
constexpr Flag cageUncovered = open(1);
constexpr Flag lampLit = open(2);
constexpr Flag seedCupboardOpen = open(3);
constexpr Flag teaCupboardOpen = open(4);
constexpr Flag benchOpen = open(5);
constexpr Flag pedestalOpen = open(6);
constexpr Flag sackOpen = open(7);
constexpr Flag stoveLit = open(13);
constexpr Flag moonCompartmentOpen = open(21);
constexpr Flag starCompartmentOpen = open(22);
constexpr Flag heartCompartmentOpen = open(23);

/// The parcel has this many wrappings, and the seed case as many trays. Both are counted from 1.
constexpr int layers = 5;
// Gives open(8) to open(12) for wrappings 1 to 5. A sixth would be open(13), the same flag as
// stoveLit.
constexpr Flag wrappingOff(int number) {
    return open(7 + number);
}
// Gives open(14) to open(18). The props pass this and wrappingOff as function pointers, so both
// must keep taking one int.
constexpr Flag trayOut(int number) {
    return open(13 + number);
}

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level7
