/*
 * Builds and joins prop tables. Joining keeps the order of the tables, which matters if a path
 * occurs twice, because the level uses the first prop it finds.
 */
#include "levels/common/level_plan.h"

#include "levels/common/steps.h"

namespace harlowmere {

Prop container(const std::string& path, const std::string& view, const Condition& opened, Item item) {
    return {.path = path, .liveOn = {view}, .frames = {{2, steps::offer(item)}}, .states = {{opened, 2}}};
}

std::vector<Prop> joined(std::initializer_list<std::vector<Prop>> tables) {
    std::vector<Prop> all;
    for (const std::vector<Prop>& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

}  // namespace harlowmere
