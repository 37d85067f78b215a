#include "support/walkthrough.h"

#include <map>

#include "support/player.h"

namespace harlowmere {

Walkthrough level1Walkthrough();
Walkthrough level5Walkthrough();
Walkthrough level4Walkthrough();
Walkthrough level3Walkthrough();
Walkthrough level7Walkthrough();
Walkthrough level9Walkthrough();
Walkthrough level8Walkthrough();
Walkthrough level2Walkthrough();
Walkthrough level6Walkthrough();

namespace {

const std::map<int, Walkthrough (*)()> walkthroughs{
    {1, level1Walkthrough},
    {5, level5Walkthrough},
    {4, level4Walkthrough},
    {3, level3Walkthrough},
    {7, level7Walkthrough},
    {9, level9Walkthrough},
    {8, level8Walkthrough},
    {2, level2Walkthrough},
    {6, level6Walkthrough},
};

Move moveOn(Condition done, const std::string& view, const std::string& what,
            const std::function<void(Player&)>& act) {
    return {view + ": " + what, std::move(done), [=](Player& player) {
                player.visit(view);
                act(player);
            }};
}

}  // namespace

Move takeMove(Item item, std::string view) {
    return moveOn(taken(item), view, "take " + std::to_string(item.number),
                  [=](Player& player) { player.take(item); });
}

Move tapMove(Condition done, std::string view, std::string control) {
    return moveOn(std::move(done), view, "tap " + control, [=](Player& player) { player.tap(control); });
}

Move useMove(Condition done, std::string view, Item item, std::string target) {
    return moveOn(std::move(done), view, "use " + std::to_string(item.number) + " on " + target,
                  [=](Player& player) { player.use(item, target); });
}

Move dialMove(Condition done, std::string view, std::string stem, std::vector<int> solution) {
    return moveOn(std::move(done), view, "dial " + stem,
                  [=](Player& player) { player.dial(stem, solution); });
}

Move lookMove(Condition done, std::string view) {
    return moveOn(std::move(done), view, "look", [](Player&) {});
}

std::vector<int> walkthroughLevels() {
    std::vector<int> levels;
    levels.reserve(walkthroughs.size());
    for (const auto& [level, make] : walkthroughs) levels.push_back(level);
    return levels;
}

Walkthrough walkthroughOf(int level) {
    return walkthroughs.at(level)();
}

}  // namespace harlowmere
