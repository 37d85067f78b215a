// Level 2, the dressing room and the bedroom: its items, and the flags that carry its plot.
// docs/levels/2-bedroom-suite.md tells it.
#pragma once

#include "levels/level2_3/two_room_level.h"

namespace harlowmere::level2 {

using level2_3::ph;
using level2_3::wd;

// The level's stack: one item that stands for five pieces, each with its own wd flag, and that
// lasts until the last piece is spent.
constexpr Item slats{1};
constexpr Item hook{2};
constexpr Item jar{3};
constexpr Item reel{4};
constexpr Item ladder{5};
constexpr Item bottle{6};
constexpr Item rope{7};
constexpr Item roundBulb{8};
constexpr Item crossBulb{9};
constexpr Item lampBoard{10};
constexpr Item triangleBulb{11};
constexpr Item squareBulb{12};
constexpr Item pencil{13};
constexpr Item pad{14};
constexpr Item cupboardKey{15};
constexpr Item tinyKey{16};
constexpr Item papers{17};
constexpr Item tileBag{20};
constexpr Item sewingCase{21};
constexpr Item scissors{22};
constexpr Item nestOfBoxes{23};
constexpr Item tray{24};
constexpr Item cameo{25};
constexpr Item wheel{26};
constexpr Item mallet{27};
constexpr Item cane{28};
constexpr Item moneyBox{29};
constexpr Item medallion{30};
constexpr Item doorKey{31};
constexpr Item rod{32};
constexpr Item casket{33};

// The ph flags share one run of numbers, from 1 to 51 here, part of it taken by the functions
// below. A new flag needs a number outside that run, since two names with one number would be one
// flag.
constexpr Flag pillowMoved = ph(1);
constexpr Flag fanSeen = ph(2);
constexpr Flag trunkOpen = ph(3);
constexpr Flag basketOpen = ph(4);
constexpr Flag clockTurned = ph(5);
constexpr Flag clockOpen = ph(6);
constexpr Flag jarOpen = ph(7);
constexpr Flag keyInCupboard = ph(8);
constexpr Flag upperDoorOpen = ph(9);
constexpr Flag bottleBroken = ph(10);
/// From 1 to 4.
constexpr Flag bulbFitted(int number) {
    // Gives ph(11) to ph(14). A fifth would be ph(15), which is padRubbed.
    return ph(10 + number);
}
// The sockets are filled in order, so the last bulb stands for all four.
constexpr Flag boardLit = bulbFitted(4);
constexpr Flag padRubbed = ph(15);
constexpr Flag letterRead = ph(16);
constexpr Flag chartRead = ph(17);
constexpr Flag lowerDoorOpen = ph(18);
constexpr Flag tilesInFrame = ph(19);
constexpr Flag drawerOpen = ph(20);
constexpr Flag quiltTurned = ph(21);
constexpr Flag sewingCaseOpen = ph(22);
/// From 1, the outermost, to 5.
constexpr Flag lidOff(int number) {
    // Gives ph(23) to ph(27); 0 would hit sewingCaseOpen and 6 mattressCut.
    return ph(22 + number);
}
constexpr Flag mattressCut = ph(28);
/// From 1 to 5.
constexpr Flag slatLaid(int number) {
    // Gives ph(29) to ph(33); 0 would hit mattressCut and 6 cameoSet.
    return ph(28 + number);
}
constexpr Flag cameoSet = ph(34);
constexpr Flag ladderUp = ph(35);
constexpr Flag wheelFitted = ph(36);
constexpr Flag dancerTurned = ph(37);
constexpr Flag chestOpen = ph(38);
constexpr Flag matFolded = ph(39);
constexpr Flag caneFitted = ph(40);
constexpr Flag hookTied = ph(41);
constexpr Flag pictureWhole = ph(42);
constexpr Flag strongboxOpen = ph(43);
constexpr Flag keyInDoor = ph(44);
constexpr Flag doorOpen = ph(45);
constexpr Flag ropeRigged = ph(46);
constexpr Flag domeAjar = ph(47);
constexpr Flag domeRaised = ph(48);
constexpr Flag casketLanded = ph(49);
constexpr Flag floorSafeOpen = ph(50);
constexpr Flag moneyBoxBroken = ph(51);

/// The mallet has fallen on the item, which breaks a moment later.
constexpr Flag struck(Item item) {
    // Keyed by the item's own number, so the bottle gives 6 and the money box 29. The family is
    // apart from ph, where those numbers are already clockOpen and slatLaid(1).
    return {"struck", item.number};
}

std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level2
