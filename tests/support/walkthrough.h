// How to finish a level, written so that it works from whatever state the level is in. The replay, the
// wandering test, the gallery and the benchmark all follow it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/common/flags.h"

namespace harlowmere {

class Player;

/// The way into a view: tap this control on that view.
struct Route {
    std::string view;
    std::string from;
    std::string tap;
};

/// The first move that isn't done is played next, so a move may count on all those before it. It may not
/// count on being played only once, or from its beginning: anything may have been tapped meanwhile.
struct Move {
    std::string name;
    Condition done;  ///< `never()` for the move that ends the level.
    std::function<void(Player&)> play;
};

/// An item has left the strip exactly when this holds, once everything has come to rest.
struct Spent {
    Item item;
    Condition when;
    Condition atWork = never();  ///< Before that, it keeps its slot but shows no icon.
};

struct Walkthrough {
    int level = 0;
    std::vector<Route> routes;
    std::vector<Move> moves;
    std::vector<Spent> spent;
    int adverts = 0;  ///< Interstitial requests on the way, when nothing else is tapped.
};

/// Goes to the view and takes the item.
Move takeMove(Item item, const std::string& view);
/// Goes to the view and taps the control.
Move tapMove(Condition done, const std::string& view, const std::string& control);
/// Goes to the view and uses the item on the target.
Move useMove(Condition done, const std::string& view, Item item, const std::string& target);
/// Goes to the view and sets the dials `stem`1, `stem`2 and so on.
Move dialMove(Condition done, const std::string& view, const std::string& stem,
              const std::vector<int>& solution);
/// Only goes to the view.
Move lookMove(Condition done, const std::string& view);
/// Opens the holder's examine panel and takes the item from it.
Move takeFromPanel(Item holder, Item item);

constexpr int lastLevel = 9;

Walkthrough walkthroughOf(int level);

}  // namespace harlowmere
