/*
 * Plays a level by finding each control on the display and tapping it, with game time running in
 * between. `play` runs one move and waits for its condition, while `playUntil` and `finish` keep
 * asking `nextMove`, which searches from the top of the list each time, so a move that came undone
 * is played again. The moves come down to `tap`, which polls through `waitFor` until the control
 * can be used.
 */
#include "support/player.h"

#include <algorithm>

namespace harlowmere {
namespace {

constexpr Duration patience = 6s;
/// Longer than any animation.
constexpr Duration rest = 5s;
/// Between taps, and long enough for a lock to arm.
constexpr Duration pace = 50ms;

}  // namespace

Player::Player(HeadlessGame& game, Walkthrough walkthrough, Aim aim)
    : game_(game),
      walkthrough_(std::move(walkthrough)),
      aim_(aim),
      finger_(game.stage, aim == Aim::exact ? 2 : 10) {
    // Throws directly, since `fail` reads `level_`, which isn't set yet.
    if (!game.startLevel(walkthrough_.level) || !game.level()) throw Stuck("the level did not start");
    // The cast is unchecked, so the game must have been built with real levels. Shared ownership
    // keeps the level alive for `ended` even if the game lets go of it.
    level_ = std::static_pointer_cast<Level>(game.level()->shared_from_this());
}

Clip& Player::clip(const std::string& path) const {
    const auto matches = finger_.matches(path);
    if (matches.empty()) fail("there is no " + path);
    return *matches.front();
}

bool Player::canReach(const std::string& path) const {
    const auto reach = finger_.reach(path);
    return reach && reach->clip->listensToPointer();
}

void Player::wait(Duration time) const {
    // With a hook the time is cut into frames, the last one shortened to fit; without one it
    // passes in a single step.
    const Duration stride = eachFrame ? Duration(1s) / Stage::framesPerSecond : time;
    for (; time > Duration::zero(); time -= stride) {
        game_.wait(std::min(time, stride));
        if (eachFrame) eachFrame();
    }
}

bool Player::waitFor(const std::function<bool()>& ready) const {
    // Asks before it waits, then every 100 ms up to and including 6 s: 61 times at most.
    for (Duration waited{}; !ready(); waited += 100ms) {
        if (waited >= patience) return false;
        wait(100ms);
    }
    return true;
}

void Player::tap(const std::string& path) {
    if (beforeAim) beforeAim();
    std::optional<Reach> reach;
    const bool ready = waitFor([&] {
        // While a tween runs the control may still be moving, and the place measured would be out
        // of date at the tap.
        if (game_.stage.tweens().running()) return false;
        reach = finger_.reach(path);
        return reach && reach->clip->listensToPointer();
    });
    if (!ready) fail("can't tap " + path);
    if (aim_ == Aim::exact && reach->size < fingerSize) {
        fail(path + " offers a finger only " + std::to_string(reach->size) + " pixels");
    }
    if (beforeTap) beforeTap(path);
    finger_.tap(reach->centre);
    wait(pace);
}

void Player::visit(const std::string& view) {
    closePanel();
    if (level_->currentLabel() == view) return;
    const auto route = std::ranges::find(walkthrough_.routes, view, &Route::view);
    // A view without a route is taken for the room. Standing elsewhere, with B reached from A and
    // A from the room, this goes back to the room, then taps A's control, then B's.
    if (route == walkthrough_.routes.end()) {
        returnToRoom();
    } else {
        visit(route->from);
        tap(route->tap);
    }
    if (level_->currentLabel() != view && !level_->ended()) fail("can't get to " + view);
}

void Player::returnToRoom() {
    for (int presses = 0; level_->currentFrame() != 1 && !level_->ended(); ++presses) {
        if (presses == 8) fail("the back button never reaches the room");
        tap(level_->find("pre_btn") ? "pre_btn" : "back_btn");
    }
}

void Player::take(Item item) {
    tap(std::string(level_->rules().spotStem) + std::to_string(item.number));
}

void Player::select(Item item) {
    const InventoryStrip& strip = level_->strip();
    if (!strip.contains(item)) fail("item " + std::to_string(item.number) + " isn't in the strip");
    const auto page = [&] {
        return (std::ranges::find(strip.items(), item) - strip.items().begin()) /
               InventoryStrip::slotsPerPage;
    };
    while (strip.page() != page()) tap(strip.page() < page() ? "next_inv" : "prev_inv");
    tap(strip.icon(item).path(level_.get()));
}

void Player::use(Item item, const std::string& target) {
    select(item);
    tap(target);
}

void Player::examine(Item item) {
    const Panel* open = level_->panels().current();
    if (open && open->item == item) return;
    closePanel();
    select(item);
}

void Player::closePanel() {
    if (const Panel* open = level_->panels().current())
        tap(level_->panels().closeButtonOf(*open).path(level_.get()));
}

void Player::dial(const std::string& stem, const std::vector<int>& solution) {
    const auto pathOf = [&](std::size_t i) { return stem + std::to_string(i + 1); };
    std::vector<int> presses;
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const Clip& dial = clip(pathOf(i));
        // Dials are turned forward only, past the last frame to the first: from 8 to 3 on a dial
        // of 10 takes (3 - 8 + 10) % 10 = 5 presses. All are counted before the first tap, so a
        // press must move no other dial.
        presses.push_back((solution[i] - dial.currentFrame() + dial.totalFrames()) % dial.totalFrames());
    }
    // A lock is tested only by a press.
    if (std::ranges::max(presses) == 0) presses.front() = clip(pathOf(0)).totalFrames();
    for (std::size_t i = 0; i < presses.size(); ++i) {
        for (int press = 0; press < presses[i]; ++press) tap(pathOf(i));
    }
}

void Player::swapTiles(const std::string& stem, const std::vector<int>& solution) {
    const auto pathOf = [&](std::size_t i) { return stem + std::to_string(i + 1); };
    // Settles the tiles in order. Frames 3, 1, 2 with the goal 1, 2, 3 become 1, 3, 2 and then 1,
    // 2, 3. The search starts at `i`, as the earlier tiles are right already, and if no tile shows
    // the frame, `clip` throws past the last one.
    for (std::size_t i = 0; i < solution.size(); ++i) {
        if (i > 0 && !canReach(pathOf(i))) return;
        std::size_t from = i;
        while (clip(pathOf(from)).currentFrame() != solution[i]) ++from;
        if (from == i) continue;
        tap(pathOf(i));
        if (canReach(pathOf(from))) tap(pathOf(from));
    }
}

const Move* Player::nextMove() const {
    if (level_->ended()) return nullptr;
    const auto move =
        std::ranges::find_if(walkthrough_.moves, [&](const Move& each) { return !level_->holds(each.done); });
    if (move == walkthrough_.moves.end()) fail("every move is done, but the level goes on");
    return &*move;
}

void Player::play(const Move& move) {
    try {
        move.play(*this);
        if (!waitFor([&] { return level_->holds(move.done) || level_->ended(); })) fail("it had no effect");
    } catch (const Stuck& stuck) {
        throw Stuck("move \"" + move.name + "\": " + stuck.what());
    }
}

void Player::playUntil(const Condition& reached) {
    while (!level_->holds(reached)) {
        const Move* move = nextMove();
        if (!move) fail("the level ended first");
        play(*move);
    }
}

void Player::finish() {
    while (const Move* move = nextMove()) play(*move);
    if (!waitFor([&] { return game_.screen() == level_->plan().ending.screen; }))
        fail("no result screen came");
}

void Player::recover() {
    // Stray taps may have set off something that ends the level, so that is asked only once it has
    // run its course.
    wait(rest);
    if (level_->ended()) return;
    if (canReach("closeOp")) tap("closeOp");
    closePanel();
    wait(rest);
    returnToRoom();
}

void Player::fail(const std::string& reason) const {
    std::string message = reason + " (on " + level_->currentLabel() + ")";
    for (const std::string& fault : game_.stage.takeFaults()) message += "\n" + fault;
    throw Stuck(message);
}

}  // namespace harlowmere
