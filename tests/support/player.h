// Plays a level by real taps on the real art. Whatever can't be done throws `Stuck`, with the reason.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "drive/finger.h"
#include "drive/headless_game.h"
#include "levels/common/level.h"
#include "support/walkthrough.h"

namespace harlowmere {

struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

class Player {
public:
    /// An exact player also insists that every control offers a finger its free square.
    enum class Aim { exact, quick };

    /// Starts the walkthrough's level from the loading screen, the title screen or the level page.
    Player(HeadlessGame& game, Walkthrough walkthrough, Aim aim = Aim::exact);

    HeadlessGame& game() const { return game_; }
    Level& level() const { return *level_; }
    const Finger& finger() const { return finger_; }
    const Walkthrough& walkthrough() const { return walkthrough_; }
    /// The topmost match of the path, reachable or not.
    Clip& clip(const std::string& path) const;
    bool canReach(const std::string& path) const;
    void wait(Duration time) const;

    /// Waits, if need be, for the control to be armed and reachable, and taps it.
    void tap(const std::string& path);
    /// Closes any panel and goes there by the walkthrough's routes. Stays put if it is there already.
    void visit(const std::string& view);
    void take(Item item);
    /// Pages to the item's icon and taps it.
    void select(Item item);
    /// Leaves an open panel open, since the target may be in it.
    void use(Item item, const std::string& target);
    /// Opens the item's panel, unless it is open already.
    void examine(Item item);
    void closePanel();
    /// Turns the dials `stem`1, `stem`2 and so on to these frames, with at least one press.
    void dial(const std::string& stem, const std::vector<int>& solution);
    /// Swaps the tiles `stem`1, `stem`2 and so on until they show these frames, or the level moves on.
    void swapTiles(const std::string& stem, const std::vector<int>& solution);

    /// The first move that isn't done; null once the level has ended.
    const Move* nextMove() const;
    /// Plays the move and waits for it to be done.
    void play(const Move& move);
    /// Plays on until the condition holds.
    void playUntil(const Condition& reached);
    /// Plays on to the result screen.
    void finish();
    /// After stray taps: shuts whatever is open, lets everything come to rest, and returns to the room.
    void recover();

    /// Called before each tap, before the control is looked for, so that time may pass there.
    Task beforeAim;
    /// Called with its path before each tap.
    std::function<void(const std::string&)> beforeTap;
    /// Called at every frame while the player waits, when a window would paint.
    Task eachFrame;

private:
    bool waitFor(const std::function<bool()>& ready) const;
    void returnToRoom();
    [[noreturn]] void fail(const std::string& reason) const;

    HeadlessGame& game_;
    Walkthrough walkthrough_;
    Aim aim_;
    Finger finger_;
    std::shared_ptr<Level> level_;
};

}  // namespace harlowmere
