// A combination lock, as the script of the frame that holds its dials. Each press steps one dial and
// tests the whole combination. The level's rules give the delays and say whether there is an advert.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clip/scheduler.h"
#include "levels/common/flags.h"
#include "levels/common/script.h"

namespace harlowmere {

struct DialLock {
    enum class Advert { atTap, inStep };

    /// Dials named by a stem and a number from 1, whose frames are their symbols.
    struct Group {
        std::string stem;
        std::vector<int> solution;
        bool silent = false;  ///< No advert when one of these dials completes the combination.
    };

    std::vector<Group> dials;
    /// With this false, the right combination does nothing.
    Condition needs;
    Condition armedWhile;
    std::optional<Duration> arming;  ///< In place of the level's usual delay.
    /// Runs for the dial that was pressed, between its step and the test.
    Script onTurn;
    Advert advert = Advert::atTap;

    // The success step, in order.
    Flag sets;
    std::optional<Item> retires;
    std::string thenShow;  ///< A view.
    Script then;

    void operator()(Level& level, Clip& lock) const;
};

/// On to the next symbol, and from the last to the first.
void stepDial(Clip& dial);

}  // namespace harlowmere
