/*
 * Assembles level 2 from its tables, and supplies two steps that they share, tapTo and useTo. Both
 * set their flag before changing the frame, so the next frame's script already finds it set.
 */
#include "levels/level2_3/level2.h"

#include <utility>

#include "levels/level2_3/level2_tables.h"

namespace harlowmere::level2 {

using namespace steps;

Script tapTo(const std::string& control, Flag sets, int nextFrame) {
    return buttonOnce(control, {set(sets), frame(nextFrame)});
}

// Retires the item at once, so a tool that is needed again has to go through useOn instead, as the
// slats and the mallet do.
Script useTo(const std::string& control, Item item, Flag sets, int nextFrame, const Condition& needs) {
    return level2_3::useOn(control, item, {set(sets), retire(item), frame(nextFrame)}, needs);
}

std::shared_ptr<Level> make(const LevelContext& context) {
    LevelPlan plan{.number = 2,
                   .views = views(),
                   .props = joined({dressingRoomProps(), bedroomProps(), panelProps()}),
                   .panels = panels(),
                   .stack = Stack{.item = slats, .spotStem = "wood", .pieceTaken = wd},
                   .ending = {.myb = 1}};
    return std::make_shared<level2_3::TwoRoomLevel>(context, std::move(plan), Point{555.8, 359.35});
}

}  // namespace harlowmere::level2
