// Level 3, the library and the trophy room: its items, and the flags that carry its plot.
// docs/levels/3-library.md tells it.
#pragma once

#include "levels/level2_3/two_room_level.h"

namespace harlowmere::level3 {

using level2_3::held;
using level2_3::ph;
using level2_3::wd;

constexpr Item bottle{1};
constexpr Item mintOil{2};
constexpr Item blueGem{3};
constexpr Item nozzle{4};
constexpr Item shaft{5};
constexpr Item hammerHead{6};
constexpr Item hollowBook{7};
constexpr Item urn{8};
constexpr Item card{9};
constexpr Item knife{10};
constexpr Item spray{11};
constexpr Item hammer{12};
constexpr Item whiteGem{13};
constexpr Item windowKey{14};
constexpr Item planks{15};
constexpr Item redGem{16};
constexpr Item amberGem{17};
constexpr Item greenGem{18};
constexpr Item violetGem{19};
constexpr Item doorKey{20};

constexpr Flag knifeCaseOpen = ph(1);
constexpr Flag ladderMoved = ph(2);
constexpr Flag bootTipped = ph(3);
constexpr Flag nozzleFitted = ph(4);
constexpr Flag spiderGone = ph(5);
constexpr Flag webSwept = ph(6);
constexpr Flag headFitted = ph(7);
constexpr Flag crateOpen = ph(8);
constexpr Flag windowOpen = ph(9);
constexpr Flag bridgeMended = ph(14);
constexpr Flag stagMoved = ph(15);
constexpr Flag tabletSeen = ph(16);
constexpr Flag cabinetOpen = ph(17);
constexpr Flag appleMoved = ph(18);
constexpr Flag pailDown = ph(19);
constexpr Flag regattaSeen = ph(20);
constexpr Flag lockerOpen = ph(21);
constexpr Flag cardBoxOpen = ph(22);
constexpr Flag bookOpen = ph(23);
constexpr Flag urnOpen = ph(24);
constexpr Flag hexagonOpen = ph(31);
constexpr Flag keyInDoor = ph(32);
constexpr Flag bottleFilled = ph(33);
constexpr Flag doorOpen = ph(34);
// Set at the tap, where `crateOpen` and `pailDown` wait for the end of the animation.
constexpr Flag crateStruck = ph(35);
constexpr Flag cordCut = ph(36);

constexpr int bridgeGaps = 4;
/// The gaps count from 1.
constexpr Flag plankLaid(int gap) {
    return ph(9 + gap);
}

/// Clockwise from the top, as the urn's lid shows them.
constexpr Item hexagonGems[] = {blueGem, violetGem, greenGem, redGem, amberGem, whiteGem};
/// The places count from 1.
constexpr Flag gemSet(int place) {
    return ph(24 + place);
}

std::vector<Prop> props();
std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level3
