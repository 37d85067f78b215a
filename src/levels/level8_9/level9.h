// Level 9, the entrance hall: its items, and the flags that carry its plot. docs/levels/9-entrance-hall.md
// tells it.
#pragma once

#include "levels/level8_9/rules.h"

namespace harlowmere::level9 {

using level8_9::open;
using level8_9::use;

constexpr Item envelope{1};
constexpr Item crest{2};
constexpr Item bureauKey{3};
constexpr Item viewer{4};
constexpr Item handles{5};
constexpr Item seal{6};
constexpr Item casket{7};
constexpr Item note{8};
constexpr Item doll{9};
constexpr Item disc{10};
constexpr Item sunKey{11};
constexpr Item moonKey{12};
constexpr Item photograph{13};

constexpr Family hd{"hd"};  ///< A handle has been taken.
constexpr Family t{"t"};    ///< A knob has had its turns.

constexpr Flag crestFitted = use(1);
constexpr Flag sealFitted = use(3);
constexpr Flag discFitted = use(4);
constexpr Flag greatDoorUnlocked = use(5);
constexpr Flag lampOpen = open(1);
constexpr Flag pictureSolved = open(3);
constexpr Flag bureauOpen = open(6);
constexpr Flag letterboxOpen = open(7);
constexpr Flag noteRead = open(8);
constexpr Flag clockDrawerOpen = open(9);
constexpr Flag regattaSeen = open(11);
constexpr Flag chestOpen = open(12);
constexpr Flag gateOpen = open(14);
constexpr Flag viewerExamined = open(20);
constexpr Flag photographSeen = open(30);
constexpr Flag viewerPutAway{"fr", 13};

inline const Condition handlesFound = allOf(hd, 1, 4);
inline const Condition handlesFitted = allOf(use, 7, 10);
inline const Condition knobsTurned = allOf(t, 1, 4);

/// The props of the room, of its close-ups and of the panels.
std::vector<Prop> props();
std::shared_ptr<Level> make(const LevelContext& context);

}  // namespace harlowmere::level9
