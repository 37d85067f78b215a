/*
 * Builds moves for the walkthroughs and picks a walkthrough by its level. `moveOn` gives most
 * moves their shape: go to the view, then act. Because `visit` stays put when the view is already
 * showing, a move can be played again without leaving it.
 */
#include "support/walkthrough.h"

#include <array>

#include "support/player.h"

namespace harlowmere {

Walkthrough level1Walkthrough();
Walkthrough level2Walkthrough();
Walkthrough level3Walkthrough();
Walkthrough level4Walkthrough();
Walkthrough level5Walkthrough();
Walkthrough level6Walkthrough();
Walkthrough level7Walkthrough();
Walkthrough level8Walkthrough();
Walkthrough level9Walkthrough();

namespace {

Move moveOn(Condition done, const std::string& view, const std::string& what,
            const std::function<void(Player&)>& act) {
    // Captures by value, because the move is played after these arguments are gone.
    return {view + ": " + what, std::move(done), [=](Player& player) {
                player.visit(view);
                act(player);
            }};
}

}  // namespace

Move takeMove(Item item, const std::string& view) {
    return moveOn(taken(item), view, "take " + std::to_string(item.number),
                  [=](Player& player) { player.take(item); });
}

Move tapMove(Condition done, const std::string& view, const std::string& control) {
    return moveOn(std::move(done), view, "tap " + control, [=](Player& player) { player.tap(control); });
}

Move useMove(Condition done, const std::string& view, Item item, const std::string& target) {
    return moveOn(std::move(done), view, "use " + std::to_string(item.number) + " on " + target,
                  [=](Player& player) { player.use(item, target); });
}

Move dialMove(Condition done, const std::string& view, const std::string& stem,
              const std::vector<int>& solution) {
    return moveOn(std::move(done), view, "dial " + stem,
                  [=](Player& player) { player.dial(stem, solution); });
}

Move lookMove(Condition done, const std::string& view) {
    // Arriving is the whole move, so `done` must come true through the visit itself.
    return moveOn(std::move(done), view, "look", [](Player&) {});
}

Move takeFromPanel(Item holder, Item item) {
    // Doesn't go through `moveOn`, as the panel is opened from the strip and no view is asked for.
    return {"take " + std::to_string(item.number) + " from " + std::to_string(holder.number), taken(item),
            [=](Player& player) {
                player.examine(holder);
                player.take(item);
            }};
}

Walkthrough walkthroughOf(int level) {
    static constexpr std::array makers{level1Walkthrough, level2Walkthrough, level3Walkthrough,
                                       level4Walkthrough, level5Walkthrough, level6Walkthrough,
                                       level7Walkthrough, level8Walkthrough, level9Walkthrough};
    // Levels count from 1. Level 10 makes `at` throw, and so does level 0, as -1 turns into a huge
    // index.
    return makers.at(static_cast<std::size_t>(level - 1))();
}

}  // namespace harlowmere
