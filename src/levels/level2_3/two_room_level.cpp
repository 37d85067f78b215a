/*
 * Moves the player between two rooms and their close-ups, and keeps track of the item in the hand.
 * Pressing a plain item's icon sets its held flag, which useOn tests at each tap; changing rooms,
 * or a back handler that lets go, clears it again. The scripts from backLeadsTo and letGo reach
 * the level through twoRooms, whose cast throws if the level is of another class.
 */
#include "levels/level2_3/two_room_level.h"

#include <utility>

#include "clip/stage.h"

namespace harlowmere::level2_3 {
namespace {

/// On the item that was put down by leaving the room.
constexpr Glow glowvar{.colour = 0xFFFFCC, .blur = 2, .strength = 2, .quality = 2};

LevelRules rulesWith(Point panelPlace) {
    return {.strip = {.clip = "inventory",
                      .slotStem = "pos",
                      .iconStem = "obj",
                      .arrows = ArrowRule::nextpagerule},
            .panels = {.suffix = "_mc",
                       .closeEvent = EventType::press,
                       .blocker = "panel_mc",
                       .in = {.x = panelPlace.x, .y = panelPlace.y},
                       .retirement = PanelRules::Retirement::atClose},
            .locks = {.arming = 300ms, .opening = 100ms},
            .spotStem = "object",
            .controlEvent = EventType::press,
            .delays = IfRemoved::runAnyway};
}

TwoRoomLevel& twoRooms(Level& level) {
    return dynamic_cast<TwoRoomLevel&>(level);
}

}  // namespace

TwoRoomLevel::TwoRoomLevel(const LevelContext& context, LevelPlan plan, Point panelPlace)
    : Level(context, rulesWith(panelPlace), std::move(plan)) {}

void TwoRoomLevel::enterView(const View& view) {
    if (view.label == "pg1") {
        armControl(child("backbutton"), "backfunc", [this](const Event&) { changeRoom("pg2"); });
        leadsTo("pg2");
    }
    if (view.label == "pg2") {
        armControl(child("pre_btn"), "prefunc", [this](const Event&) { changeRoom("pg1"); });
        leadsTo("pg1");
    }
    // The exchange returns the old value, so only the first view entered gets past this line and
    // starts the clock.
    if (std::exchange(gamestart_, true)) return;
    root().coverOptions(false);
    root().startClock();
}

void TwoRoomLevel::changeRoom(std::string_view room) {
    objvarfunc();
    // This has to follow objvarfunc, which puts the glows out but leaves dummyObjMc_ naming the
    // item.
    if (dummyObjMc_) strip().icon(*dummyObjMc_).setGlow(glowvar);
    gotoAndStop(room);
}

void TwoRoomLevel::addBackHandler(const BackHandler& handler) {
    showBack(true);
    leadsTo(handler.view);
    armControl(child("back_btn"), handler.name, [this, handler](const Event&) {
        if (handler.letsGo) objvarfunc();
        gotoAndStop(handler.view);
    });
}

void TwoRoomLevel::select(Item item) {
    // Runs while dummyObjMc_ still names the previous item; after the assignment, that item's flag
    // would stay set.
    objvarfunc();
    dummyObjMc_ = item;
    strip().mark(item);
    // A plain item is held at once. One with a panel gets its flag only if the panel opens, and
    // objvarfunc never clears it.
    if (!panels().hasPanel(item) || panels().open(item)) set(held(item));
}

void TwoRoomLevel::objvarfunc() {
    if (dummyObjMc_ && !panels().hasPanel(*dummyObjMc_)) clear(held(*dummyObjMc_));
    strip().fillnull();
}

void TwoRoomLevel::retire(Item item) {
    if (!strip().contains(item)) return;
    Level::retire(item);
    // The strip has closed up, so the glow on a slot would now mark the wrong item.
    if (dummyObjMc_ == item) objvarfunc();
    // Another item can go while this one is in the hand, as when a dial lock retires the card. An
    // item already put down fails the flag test and gets no mark.
    if (dummyObjMc_ && holds(held(*dummyObjMc_)) && !panels().hasPanel(*dummyObjMc_))
        strip().mark(*dummyObjMc_);
}

Script jump(const std::string& path, const std::string& view, BackHandler back, const Condition& until) {
    using namespace steps;
    // The view changes first because the back button stands on the close-ups only, and
    // addBackHandler looks it up in the current view.
    return when(until, hide(path), button(path, {go(view), backLeadsTo(back)}));
}

Script hotspots(const std::vector<std::string>& closeUps, BackHandler back) {
    std::vector<Script> jumps;
    jumps.reserve(closeUps.size());
    for (const std::string& closeUp : closeUps)
        jumps.push_back(jump("hit" + std::to_string(jumps.size() + 1), closeUp, back));
    return [jumps](Level& level, Clip& self) {
        for (const Script& each : jumps) each(level, self);
    };
}

Script backLeadsTo(BackHandler back) {
    return [=](Level& level, Clip&) { twoRooms(level).addBackHandler(back); };
}

Script useOn(const std::string& path, Item item, const Script& script, const Condition& needs) {
    using namespace steps;
    // Comes before the script, which may move the prop on. In level 3, frames 1 and 2 of
    // `panel1_mc.pobj1` both arm the prop itself, so a later disarm could undo what frame 2 had
    // just armed.
    const Script disarm = in(path, [](Level&, Clip& control) { control.disarm(); });
    return button(path, when(held(item) && needs, {disarm, script}));
}

// For uses that do not retire the item: level 3's planks are one item for four gaps, and each gap
// needs a fresh choice.
Script letGo() {
    return [](Level& level, Clip&) { twoRooms(level).objvarfunc(); };
}

}  // namespace harlowmere::level2_3
