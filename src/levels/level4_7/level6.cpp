/*
 * Sets out a room puzzle as views, item uses, props and panels joined by flags. Entering a view,
 * pressing a button or taking an item yields a clue, a lock names the clue it needs, and the flag
 * it sets moves a cupboard to the frame that offers an item. Items go back in through the
 * usetable, where the cups and the crests each complete a set, until the door key from the tureen
 * sets doorUnlocked. The tile and pair puzzles are attached in the same way, as scripts that set a
 * flag and change frame when they finish.
 */
#include "levels/level4_7/level6.h"

#include "levels/level4_7/pair_puzzle.h"
#include "levels/level4_7/turning_tiles.h"

namespace harlowmere::level6 {
namespace {

using namespace steps;

// The range takes in both ends, use(1) to use(4), one flag for each cup. The flags are asked for
// by number, so renumbering a cup's row means changing this too.
Condition cupsPlaced() {
    return allOf(use, 1, 4);
}

// These are the whole crest, the left half and the right half. The flags on either side belong to
// other things, use(5) to the shutter handle and use(9) to the ice chest, so the range cannot be
// widened without renumbering them.
Condition crestsPlaced() {
    return allOf(use, 6, 8);
}

/// A use area that works from across the room too. Tapped there with nothing in hand, it leads to its
/// close-up like the hotspot around it.
Script areaOf(const std::string& closeUp, int number) {
    // closeUp is captured by copy, because the script runs after areaOf has returned and a
    // reference could dangle. With an item in hand the approach does nothing and leaves the tap to
    // area(number). If the area came first, a use from across the room would empty the hand, and
    // the approach would then go to the close-up as if the tap had been made with nothing. The
    // cast throws std::bad_cast on a level of another type, so this suits only levels built as a
    // OneRoomLevel, as in make.
    const Script approach = [closeUp](Level& level, Clip& self) {
        if (level.currentLabel() == "bg1" && !dynamic_cast<OneRoomLevel&>(level).selection())
            go(closeUp)(level, self);
    };
    // In this order, because a use drops the selection.
    return {button("hitstobj" + std::to_string(number), approach), area(number)};
}

// zoom7 is reached from both halves of the dresser, by zss2 and by zss6, and backs out to zoom5
// either way. The tile puzzle is set up only while tilesUpright is unset; after that, the state of
// puzz keeps it at frame 2, where the ice chest key is offered. The prop door has no state, so
// zoom18 has to set its frame on entry: the key puts door.fdoor at 2, 300 ms later the view
// changes to zoom18, and the entry script moves door to 3, which holds endLevel().
std::vector<View> views() {
    const TurningTiles solve5{.tiles = "puz.m", .count = 16, .finish = {set(tilesUpright), frame(2)}};
    return {
        {.label = "bg1"},
        {.label = "zoom1", .backtarget = "bg1", .onEntry = set(triptychSeen)},
        {.label = "zoom2", .backtarget = "bg1", .onEntry = set(spoonsSeen)},
        // The sideboard.
        {.label = "zoom3", .backtarget = "bg1", .onEntry = link("zss1", "zoom4", sideboardOpen)},
        {.label = "zoom4", .backtarget = "zoom3"},
        // The foot of the dresser, and the ice chest.
        {.label = "zoom5",
         .backtarget = "bg1",
         .onEntry = {link("zss2", "zoom7", cupsPlaced()), link("zss3", "zoom6", lowerDresserOpen)}},
        {.label = "zoom6", .backtarget = "zoom5"},
        {.label = "zoom7", .backtarget = "zoom5", .onEntry = {area(1), area(2), area(3), area(4)}},
        // The table, the window and the stove.
        {.label = "zoom8", .backtarget = "bg1", .onEntry = {offer(leftHalfCrest), offer(cakeKnife)}},
        {.label = "zoom9", .backtarget = "bg1"},
        {.label = "zoom10", .backtarget = "bg1", .onEntry = when(!tilesUpright, in("puzz", solve5))},
        // The crest cabinet.
        {.label = "zoom11",
         .backtarget = "bg1",
         .onEntry = {link("zss4", "zoom12", cabinetOpen), link("zss5", "zoom13", crestsPlaced())}},
        {.label = "zoom12", .backtarget = "zoom11"},
        {.label = "zoom13", .backtarget = "zoom11", .onEntry = {area(6), area(7)}},
        // The top of the dresser.
        {.label = "zoom14",
         .backtarget = "bg1",
         .onEntry = {link("zss6", "zoom7", cupsPlaced()), link("zss7", "zoom15", upperDresserOpen)}},
        {.label = "zoom15", .backtarget = "zoom14"},
        // The flour box, the tea caddy and the door.
        {.label = "zoom16", .backtarget = "bg1"},
        {.label = "zoom17", .backtarget = "bg1"},
        {.label = "zoom18",
         .backtarget = "bg1",
         .onEntry = {link("zss8", "zoom19", doorUnlocked), when(doorUnlocked, frame("door", 3))}},
        {.label = "zoom19", .backtarget = "zoom18", .onEntry = area(9)},
    };
}

// Area 7 has two rows, so the item and the area together pick the row, and either half may go in
// first. The shared scripts run after each cup or crest and act when the set is full: with use(6)
// and use(8) set, the left half sets use(7) and completes it. Area 10 lies inside the cake's
// panel, which is why its row hides a clip there after the cut.
std::vector<UseRow> usetable() {
    const Script cupPlaced = level4_7::onceAll(cupsPlaced(), "zoom5");
    const Script crestPlaced = level4_7::onceAll(crestsPlaced(), "zoom11");
    return {
        {.item = redCup, .area = 1, .sets = use(1), .shows = {"cup6.cocup.co1", 2}, .then = cupPlaced},
        {.item = blueCup, .area = 2, .sets = use(2), .shows = {"cup6.cocup.co2", 2}, .then = cupPlaced},
        {.item = greenCup, .area = 3, .sets = use(3), .shows = {"cup6.cocup.co3", 2}, .then = cupPlaced},
        {.item = yellowCup, .area = 4, .sets = use(4), .shows = {"cup6.cocup.co4", 2}, .then = cupPlaced},
        {.item = shutterHandle, .area = 5, .sets = handleFitted, .shows = {"win", 2}, .advert = true},
        {.item = wholeCrest, .area = 6, .sets = use(6), .shows = {"cup7.shape.h1", 2}, .then = crestPlaced},
        // The halves share an area, so from here on a flag's number is one above its area's.
        {.item = leftHalfCrest,
         .area = 7,
         .sets = use(7),
         .shows = {"cup7.shape.h2", 2},
         .then = crestPlaced},
        {.item = rightHalfCrest,
         .area = 7,
         .sets = use(8),
         .shows = {"cup7.shape.h3", 2},
         .then = crestPlaced},
        {.item = iceChestKey, .area = 8, .sets = iceChestOpen, .shows = {"firgh", 2}},
        {.item = doorKey, .area = 9, .sets = doorUnlocked, .shows = {"door.fdoor", 2}, .advert = true},
        {.item = cakeKnife,
         .area = 10,
         .sets = cakeCut,
         .shows = {"panel1_mc.cake", 2},
         .then = hide("panel1_mc.hitstobj10")},
    };
}

// Digits are again written one higher, so 7, 5, 8 is {8, 6, 9}, while pictures go by their own
// position. The clues come from the other tables and props: entering zoom1 sets triptychSeen,
// entering zoom2 sets spoonsSeen, and the button on win sets shutterOpen once the handle is
// fitted. A lock and its cupboard are separate clips joined by a flag: solve1 sets sideboardOpen,
// and cup has frame 2 as its state for that flag, where it offers the picture box.
std::vector<Prop> props() {
    // The menu's figures for fish, pudding and soup: 7, 5, 8.
    const DialLock solve1{.dials = {{"s", {8, 6, 9}}},
                          .needs = taken(menuCard),
                          .advert = DialLock::Advert::inStep,
                          .sets = sideboardOpen,
                          .retires = menuCard,
                          .thenShow = "zoom3"};
    // The triptych: fox, hare, owl.
    const DialLock solve2{.dials = {{"c", {3, 1, 2}}},
                          .needs = triptychSeen,
                          .advert = DialLock::Advert::inStep,
                          .sets = lowerDresserOpen,
                          .thenShow = "zoom5"};
    // The frost on the window: moon, tree, snowman.
    const DialLock solve3{.dials = {{"r", {2, 1, 3}}},
                          .needs = shutterOpen,
                          .advert = DialLock::Advert::inStep,
                          .sets = cabinetOpen,
                          .thenShow = "zoom11"};
    // The spoons, by their numbers: crown, heart, anchor, bell.
    const DialLock solve4{
        .dials = {{"d", {1, 4, 2, 3}}}, .needs = spoonsSeen, .sets = upperDresserOpen, .thenShow = "zoom14"};
    // The six pairs use each number from 1 to 12 once; a number left out or repeated would spoil
    // the matching. The puzzle sits on frame 1 of panel2_mc.match1, so frame(2) in finish leaves
    // it and reaches the script that updates the icon and offers the green cup.
    const PairPuzzle solve6{.pieces = "p",
                            .pairs = {{1, 9}, {2, 11}, {3, 10}, {4, 12}, {5, 7}, {6, 8}},
                            .finish = {advert(), set(picturesPaired), frame(2)}};

    // This script is run from two clips, the catch in box and the clip box.body, so it names its
    // target by a path with a leading slash. A plain frame(2) would act on whichever clip ran it,
    // and a tap on the body would not open the box. The caddy's script below needs its slash for
    // the same reason.
    const Script openFlourBox = {set(flourBoxOpen), frame("/box", 2)};
    const Script openCaddy = {set(caddyOpen), frame("/box1", 2)};

    // Most of this room's furniture works on any view that shows it, and so names no `liveOn`.
    return {
        // From afar only a box's catch opens it; in its close-up, all of it does.
        {.path = "box",
         .frames = {{1, button("oph", openFlourBox)}, {2, offer(menuCard)}},
         .states = {{flourBoxOpen, 2}}},
        {.path = "box.body", .liveOn = {"zoom16"}, .frames = {{1, button("", openFlourBox)}}},
        {.path = "box1",
         .frames = {{1, button("oph1", openCaddy)}, {2, offer(blueCup)}},
         .states = {{caddyOpen, 2}}},
        {.path = "box1.body", .liveOn = {"zoom17"}, .frames = {{1, button("", openCaddy)}}},

        {.path = "puzz", .frames = {{2, offer(iceChestKey)}}, .states = {{tilesUpright, 2}}},
        {.path = "firgh",
         .frames = {{1, areaOf("zoom5", 8)}, {2, nextFrameAfter(300ms)}, {3, offer(rightHalfCrest)}},
         .states = {{iceChestOpen, 3}}},

        {.path = "solve1", .frames = {{1, solve1}}},
        {.path = "cup", .frames = {{2, offer(pictureBox)}}, .states = {{sideboardOpen, 2}}},
        {.path = "panel2_mc.match1",
         .frames = {{1, solve6}, {2, {icon(pictureBox, frame("obj2", 2)), offer(greenCup)}}}},

        {.path = "solve2", .frames = {{1, solve2}}},
        {.path = "cup1", .frames = {{2, offer(cake)}}, .states = {{lowerDresserOpen, 2}}},
        {.path = "panel1_mc", .frames = {{1, area(10)}}},
        {.path = "panel1_mc.cake",
         .frames = {{{2, 6}, nextFrameAfter(200ms)},
                    {7, {icon(cake, frame("obj1", 7)), offer(shutterHandle)}}}},
        {.path = "win",
         .frames = {{1, areaOf("zoom9", 5)}, {2, button("ol", {set(shutterOpen), frame(3)})}},
         .states = {{handleFitted, 2}, {shutterOpen, 3}}},
        {.path = "solve3", .frames = {{1, solve3}}},
        {.path = "cup3", .frames = {{2, offer(redCup)}}, .states = {{cabinetOpen, 2}}},

        {.path = "solve4", .frames = {{1, solve4}}},
        {.path = "cup4", .frames = {{2, offer(wholeCrest)}}, .states = {{upperDresserOpen, 2}}},
        {.path = "cup7", .frames = {{2, offer(yellowCup)}}, .states = {{crestsPlaced(), 2}}},
        {.path = "cup7.shape.h1", .states = {{use(6), 2}}},
        {.path = "cup7.shape.h2", .states = {{use(7), 2}}},
        {.path = "cup7.shape.h3", .states = {{use(8), 2}}},

        {.path = "cup6", .frames = {{2, offer(tureen)}}, .states = {{cupsPlaced(), 2}}},
        {.path = "cup6.cocup.co1", .states = {{use(1), 2}}},
        {.path = "cup6.cocup.co2", .states = {{use(2), 2}}},
        {.path = "cup6.cocup.co3", .states = {{use(3), 2}}},
        {.path = "cup6.cocup.co4", .states = {{use(4), 2}}},
        {.path = "panel4_mc.cookerr",
         .frames = {{1, button("pl", {set(tureenOpen), frame(2)})},
                    {2, {icon(tureen, frame("obj4", 2)), offer(doorKey)}}}},

        {.path = "door.fdoor", .liveOn = {"zoom19"}, .frames = {{2, after(300ms, go("zoom18"))}}},
        {.path = "door", .frames = {{3, endLevel()}}},
    };
}

// The cake's cut runs from frame 2 to frame 7 in five steps of 200 ms, one second in all. If the
// panel is closed sooner, onClose jumps to 7, and that frame's own script updates the icon and
// offers the shutter handle. The menu card has no spentWhen, because solve1 retires it.
std::vector<Panel> panels() {
    return {
        {.item = cake,
         .number = 1,
         .onClose = when(cakeCut, frame("cake", 7)),
         .spentWhen = taken(shutterHandle)},
        {.item = pictureBox, .number = 2, .spentWhen = taken(greenCup)},
        {.item = menuCard, .number = 3},
        {.item = tureen, .number = 4, .spentWhen = taken(doorKey)},
    };
}

}  // namespace

// bg1array names the views whose backtarget is bg1; the seven others are entered by links. A new
// close-up of the room has to be added both here and in views().
std::shared_ptr<Level> make(const LevelContext& context) {
    return std::make_shared<OneRoomLevel>(
        context, level4_7::rules(),
        LevelPlan{.number = 6, .views = views(), .props = props(), .panels = panels(), .ending = {.myb = 3}},
        RoomPlan{.bg1array = {"zoom1", "zoom2", "zoom3", "zoom5", "zoom8", "zoom9", "zoom10", "zoom11",
                              "zoom14", "zoom16", "zoom17", "zoom18"},
                 .usetable = usetable()});
}

}  // namespace harlowmere::level6
