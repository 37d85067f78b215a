// The furniture of level 2's two rooms, and its locks.
#include <utility>

#include "levels/common/tile_swap.h"
#include "levels/level2_3/level2_tables.h"

namespace harlowmere::level2 {
namespace {

using namespace steps;

/// Goes by way of the room, which rids the back button of the handler that leads to "s6" itself.
void showOpenTrunk(Level& level, Clip& lock) {
    // The lock may have left the display by the time this runs, and a player who has moved on must
    // not be pulled back to the trunk.
    if (!lock.onDisplay()) return;
    level.gotoAndStop("pg1");
    level.gotoAndStop("s6");
}

/// The right wheel drives the left one too, and each window shows where its wheel stands.
void turnGears(Level& /*level*/, Clip& turned) {
    // The turned wheel is a child of the lock, so both wheels and both windows are reached through
    // its parent.
    Clip& lock = *turned.parent();
    // Comes before the windows are set, or the left one would lag a turn behind. Since the left
    // wheel turns alone, 8 and 3 are dialled by setting the right wheel to 3 first and then the
    // left one to 8.
    if (turned.number() == 2) stepDial(lock.child("s1"));
    for (const int side : {1, 2}) lock.child("z", side).gotoAndStop(lock.child("s", side).currentFrame());
}

}  // namespace

// puzzle1 and puzzle3 need their clue to have been seen, while puzzle4 names no condition besides
// its dials. Each sets a flag that the opened prop reads on the view shown next, and puzzle3 also
// retires the pad, its used-up clue.
std::vector<Prop> dressingRoomProps() {
    // The signs on the fan.
    const DialLock puzzle1{
        .dials = {{"s", {3, 4, 6, 2, 5}}}, .needs = fanSeen, .sets = trunkOpen, .then = showOpenTrunk};
    // The digits in the pencil rubbing.
    const DialLock puzzle3{.dials = {{"s", {3, 9, 10, 2}}},
                           .needs = padRubbed,
                           .sets = drawerOpen,
                           .retires = pad,
                           .thenShow = "s13"};
    // The digits beside the wheel on top of the bed.
    const DialLock puzzle4{
        .dials = {{"s", {8, 3}}}, .onTurn = turnGears, .sets = strongboxOpen, .thenShow = "s12"};

    // The strongbox has no step from frame 2 to 3: puzzle4 sets strongboxOpen and shows s12, where
    // the state row picks frame 3 and so the mallet. The exit works likewise, so doorOpen has to
    // be set before go("s29"), where it takes self to frame 3 and ends the level. The basket is
    // live on three views but has its control on s9 alone, hence onView() around the tap and not
    // around the offers.
    return {
        container("box_mc", "s6", trunkOpen, rope),
        {.path = "box_mc.puz", .liveOn = {"s5"}, .frames = {{1, puzzle1}}},

        {.path = "basket_mc",
         .liveOn = {"pg1", "s9", "s29"},
         .frames = {{1, onView("s9", tapTo("basket", basketOpen, 2))},
                    {2,
                     {offer(lampBoard), offer(roundBulb), offer(squareBulb), offer(triangleBulb),
                      offer(crossBulb)}}},
         .states = {{basketOpen, 2}}},

        container("self1", "s13", drawerOpen, sewingCase),
        {.path = "self1.pu", .liveOn = {"s30"}, .frames = {{1, puzzle3}}},

        {.path = "strongbox",
         .liveOn = {"s1", "s12"},
         .frames = {{1, onView("s1", useTo("wheel1", wheel, wheelFitted, 2))}, {3, offer(mallet)}},
         .states = {{wheelFitted, 2}, {strongboxOpen, 3}}},
        {.path = "strongbox.p", .liveOn = {"s1"}, .frames = {{1, puzzle4}}},
        {.path = "dancer",
         .liveOn = {"s12"},
         .frames = {{1, when(wheelFitted, tapTo("wh1", dancerTurned, 2))}},
         .states = {{dancerTurned, 2}}},

        {.path = "self.door.doorlock",
         .liveOn = {"s28"},
         .frames = {{1, useTo("keyhole", doorKey, keyInDoor, 2)},
                    {2, buttonOnce("gkey", {set(doorOpen), go("s29")})}},
         .states = {{keyInDoor, 2}}},
        {.path = "self", .liveOn = {"s29"}, .frames = {{3, endLevel()}}, .states = {{doorOpen, 3}}},
    };
}

// Each lock here needs its own clue and retires it when solved. The finds feed the dressing room
// too: the wheel offered on s21 fits the strongbox that holds the mallet, and the door key from
// the floor safe fits the exit.
std::vector<Prop> bedroomProps() {
    // The signs on the lit board.
    const DialLock puzzle2{.dials = {{"s", {4, 3, 1, 2}}},
                           .needs = boardLit,
                           .sets = lowerDoorOpen,
                           .retires = lampBoard,
                           .thenShow = "s15"};
    // The signs on the second paper.
    const DialLock puzzle5{.dials = {{"s", {2, 1, 3, 3}}},
                           .needs = chartRead,
                           .sets = chestOpen,
                           .retires = papers,
                           .thenShow = "s23"};
    // The signs on the medallion's back.
    const DialLock puzzle6{.dials = {{"s", {2, 1, 3}}},
                           .needs = taken(medallion),
                           .sets = floorSafeOpen,
                           .retires = medallion,
                           .thenShow = "s26"};
    // kinds stays 0, so each tile has to hold its exact frame. Tiles 1, 6 and 7 start in place.
    // Tile 2 starts at 2 and wants 3, so exchanging it with tile 3 settles it, and leaves tile 3
    // at 2, still wanting 13.
    const TileSwap pictureTiles{.tiles = "c",
                                .start = {1, 2, 3, 4, 5, 11, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16},
                                .solution = {1, 3, 13, 8, 15, 11, 6, 2, 9, 12, 14, 16, 5, 7, 4, 10},
                                .testDelay = 200ms,
                                .finishDelay = 300ms,
                                .finish = {set(pictureWhole), frame(3)}};

    // cot_mc is the longest chain. mattressCut, set by its child bed_mc, brings it to frame 3; on
    // s20 the ladder, which waits for cameoSet, leads to 6, the rope to 7 and two taps to 8 and 9,
    // and s21 then offers the wheel. Its state rows have to rise in that order, because earlier
    // flags stay set: once domeAjar holds, ladderUp and ropeRigged do too. Frames 3 and 9 have two
    // rows each, told apart by onView().
    return {
        {.path = "shopa",
         .liveOn = {"pg2", "s14"},
         .frames = {{1, onView("s14", tapTo("pillow", pillowMoved, 2))}, {2, offer(bottle)}},
         .states = {{pillowMoved, 2}}},
        {.path = "clock_mc",
         .liveOn = {"s4"},
         .frames = {{1, tapTo("alarm", clockTurned, 2)}, {2, tapTo("socket", clockOpen, 3)}, {3, offer(pad)}},
         .states = {{clockTurned, 2}, {clockOpen, 3}}},

        {.path = "se1.se2",
         .liveOn = {"s16"},
         .frames = {{1, useTo("keyhole", cupboardKey, keyInCupboard, 2)},
                    {2, tapTo("key", upperDoorOpen, 3)},
                    {3, offer(tinyKey)}},
         .states = {{keyInCupboard, 2}, {upperDoorOpen, 3}}},
        container("cupboard.selff", "s15", lowerDoorOpen, tileBag),
        {.path = "cupboard.selff.puzz", .liveOn = {"s10"}, .frames = {{1, puzzle2}}},

        {.path = "cot_mc.bed_mc",
         .liveOn = {"s18"},
         .frames = {{1, tapTo("screen", quiltTurned, 2)},
                    {2, useTo("bed", scissors, mattressCut, 3)},
                    {3, offer(nestOfBoxes)}},
         .states = {{quiltTurned, 2}, {mattressCut, 3}, {taken(nestOfBoxes), 4}}},
        {.path = "cot_mc.photo",
         .liveOn = {"s19"},
         .frames = {{1, useTo("fill", tileBag, tilesInFrame, 2)},
                    {2, pictureTiles},
                    {3, useTo("hole", cameo, cameoSet, 4)}},
         .looks = {{2, arrange("c", pictureTiles.start)}, {3, arrange("c", pictureTiles.solution)}},
         // A whole picture skips frame 2, which would arm its tiles again.
         .states = {{tilesInFrame && !pictureWhole, 2}, {pictureWhole, 3}, {cameoSet, 4}}},
        {.path = "cot_mc.hooks", .hiddenWhen = !cameoSet},
        {.path = "cot_mc",
         .liveOn = {"pg2", "s20", "s21"},
         .frames = {{3, onView("pg2", link("hitma", "s20"))},
                    {3, onView("s20", useTo("ldr", ladder, ladderUp, 6, cameoSet))},
                    {6, onView("s20", useTo("rope", rope, ropeRigged, 7))},
                    {7, onView("s20", tapTo("whl1", domeAjar, 8))},
                    {8, onView("s20", tapTo("whl2", domeRaised, 9))},
                    {9, onView("s20", link("whl3", "s21"))},
                    {9, onView("s21", offer(wheel))}},
         .states = {{quiltTurned, 2},
                    {mattressCut, 3},
                    {ladderUp, 6},
                    {ropeRigged, 7},
                    {domeAjar, 8},
                    {domeRaised, 9}}},

        container("box.match_mc", "s23", chestOpen, cane),
        {.path = "box.match_mc.puzzlenum", .liveOn = {"s24"}, .frames = {{1, puzzle5}}},
        {.path = "pot_mc",
         .liveOn = {"s22"},
         .frames = {{1, useTo("pot", rod, casketLanded, 2)}, {2, offer(casket)}},
         .states = {{casketLanded, 2}}},

        {.path = "mat_mc",
         .liveOn = {"pg2", "s25"},
         .frames = {{1, onView("s25", tapTo("mat", matFolded, 2))}, {2, link("hitm", "s26")}},
         .states = {{matFolded, 2}}},
        container("mat_mc.plate", "s26", floorSafeOpen, doorKey),
        {.path = "mat_mc.plate.mc_pu", .liveOn = {"s27"}, .frames = {{1, puzzle6}}},
    };
}

}  // namespace harlowmere::level2
