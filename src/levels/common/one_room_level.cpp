/*
 * Moves the player between the room and its close-ups, and applies the selected item to targets. A
 * pressed icon sets dummy_, and a press on a target looks for a row in the use table that fits the
 * item, the target and the flags. Applying the row spends the item, sets its flag, moves a clip
 * and then runs the row's script. The strip's glows show what dummy_ holds, so code that changes
 * one has to see to the other.
 */
#include "levels/common/one_room_level.h"

#include <algorithm>
#include <utility>

#include "levels/common/steps.h"

namespace harlowmere {
namespace {

std::string areaName(int number) {
    return "hitstobj" + std::to_string(number);
}

// Throws std::bad_cast for another kind of level, so the steps that use it belong only in one-room
// plans.
OneRoomLevel& oneRoom(Level& level) {
    return dynamic_cast<OneRoomLevel&>(level);
}

}  // namespace

OneRoomLevel::OneRoomLevel(const LevelContext& context, const OneRoomRules& rules, LevelPlan plan,
                           RoomPlan room)
    : Level(context, rules.level, std::move(plan)), roomRules_(rules), room_(std::move(room)) {
    block(false);
    child("back_btn").arm(EventType::press, "backfun", [this](const Event&) {
        // Passes a copy of the label, because entering the next view assigns backtarget_.
        gotoAndStop(std::string(backtarget_));
    });
}

void OneRoomLevel::enterView(const View& view) {
    // Set before showBack, which asks inCloseUp, which reads it. An empty target means the room.
    backtarget_ = view.backtarget;
    showBack(true);
    if (inCloseUp()) {
        leadsTo(backtarget_);
        return;
    }
    delay(*this, roomRules_.startDelay, [this] { startGame(); });
    int number = 0;
    for (const std::string& label : room_.bg1array) {
        child("hit", ++number).arm(EventType::press, "hitfun", [this, &label](const Event&) {
            gotoAndStop(label);
        });
        leadsTo(label);
    }
}

void OneRoomLevel::startGame() {
    if (!ended()) block(false);
    // The room is unblocked at each showing, but the options and the clock are seen to only the
    // first time.
    if (std::exchange(gamestart_, true)) return;
    root().coverOptions(panels().current() != nullptr);
    root().startClock();
}

void OneRoomLevel::block(bool blocked) {
    if (!roomRules_.animationBlocker.empty()) child(roomRules_.animationBlocker).setVisible(blocked);
}

void OneRoomLevel::select(Item item) {
    dummy_ = item;
    // The glows stay on an examined item until its panel closes.
    if (panels().open(item) && !roomRules_.stickySelection) dummy_.reset();
}

void OneRoomLevel::panelClosed() {
    if (!roomRules_.stickySelection) dummy_.reset();
}

void OneRoomLevel::hitobject(const Clip& target) {
    if (!dummy_ || (roomRules_.stickySelection && panels().current())) return;
    // The first row that fits decides, even if its flag is already set; the tap is then a miss and
    // later rows are not tried. An area number goes before a target name, so area 3 means
    // "hitstobj3".
    const auto row = std::ranges::find_if(room_.usetable, [&](const UseRow& each) {
        return each.item == dummy_ && target.name() == (each.area != 0 ? areaName(each.area) : each.target) &&
               holds(each.needs);
    });
    // A tool or a stack outlives its use, and must not be spent on the same target twice.
    const bool matched = row != room_.usetable.end() && !holds(row->sets);
    // A match drops the selection before the row is applied, so the row's script starts with
    // nothing selected.
    if (matched || !roomRules_.stickySelection) dropSelection();
    if (matched) apply(*row);
}

void OneRoomLevel::apply(const UseRow& row) {
    switch (row.spends) {
        case UseRow::Spends::item: retire(row.item); break;
        case UseRow::Spends::piece: spendPiece(); break;
        case UseRow::Spends::nothing: strip().setOut(row.item, true); break;
    }
    set(row.sets);
    if (!row.shows.path.empty()) child(row.shows.path).gotoAndStop(row.shows.frame);
    if (row.advert) root().interAdFun();
    // Runs last, so that it finds the item spent and the flag set.
    row.then(*this, *this);
}

void OneRoomLevel::retire(Item item) {
    // Retiring an item that is not held leaves the selection and the glows as they are.
    if (!strip().contains(item)) return;
    Level::retire(item);
    // The strip has closed up, so the glow on a slot would now mark the wrong item.
    if (dummy_ == item) dummy_.reset();
    strip().fillnull();
    if (dummy_) strip().mark(*dummy_);
}

void OneRoomLevel::dropSelection() {
    dummy_.reset();
    strip().fillnull();
}

namespace steps {

Script target(const std::string& path) {
    return in(path, [](Level& level, Clip& clip) {
        level.armControl(clip, "hitobject",
                         [&level](const Event& event) { oneRoom(level).hitobject(event.currentTarget); });
    });
}

Script area(int number) {
    return target(areaName(number));
}

Script returnTool(Item tool) {
    return [=](Level& level, Clip&) { level.strip().setOut(tool, false); };
}

Script block() {
    return [](Level& level, Clip&) { oneRoom(level).block(true); };
}

Script unblock() {
    return [](Level& level, Clip&) { oneRoom(level).block(false); };
}

}  // namespace steps
}  // namespace harlowmere
