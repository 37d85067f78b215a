// The tables that level2.cpp joins into a plan, and the two kinds of step that most of their props take.
#pragma once

#include <string>
#include <vector>

#include "levels/level2_3/level2.h"

namespace harlowmere::level2 {

std::vector<View> views();
std::vector<Prop> dressingRoomProps();
std::vector<Prop> bedroomProps();
std::vector<Prop> panelProps();
std::vector<Panel> panels();

/// A control whose one tap sets the flag and takes its prop to the frame.
Script tapTo(const std::string& control, Flag sets, int nextFrame);
/// Likewise, but only with the item in hand, which it uses up.
Script useTo(const std::string& control, Item item, Flag sets, int nextFrame, const Condition& needs = {});

}  // namespace harlowmere::level2
