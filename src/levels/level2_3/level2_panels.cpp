// The twelve things that are examined in level 2. Their props last the whole level, so they need no states.
#include <utility>

#include "levels/level2_3/level2_tables.h"

namespace harlowmere::level2 {
namespace {

using namespace steps;
using namespace level2_3;

/// The tray takes nothing until all five slats are found, and the stack is chosen afresh for each.
FrameScript groove(int number) {
    // The number serves as frame, control and flag alike: groove(3) is frame 3, takes a slat on
    // w3, sets slatLaid(3) and moves to frame 4. The fifth spends the last slat, which retires the
    // stack, and reaches frame 6 with the cameo.
    return {number,
            useOn("w" + std::to_string(number), slats,
                  {set(slatLaid(number)), letGo(), spendPiece(), frame(number + 1)}, allOf(wd, 1, 5))};
}

/// The mallet is kept until it has broken both things, in either order.
Script smash(const std::string& control, Item item, Flag broken) {
    // The blow is recorded before the test, so that the second one counts itself: after the bottle
    // alone, struck(moneyBox) is unset and the mallet stays; after both, it goes. The broken flag
    // would come too late for this, as it waits 300 ms together with frame 3.
    return useOn(control, mallet,
                 {set(struck(item)), letGo(), when(struck(bottle) && struck(moneyBox), retire(mallet)),
                  frame(2), after(300ms, {set(broken), frame(3)})});
}

}  // namespace

std::vector<Prop> panelProps() {
    // In the sockets and the boxes each frame arms just the next step, so the bulbs go in as
    // round, square, triangle, cross, whatever order they were found in. Frame 2 of the bottle and
    // of the money box has no row, since smash() moves on from it by itself. The number in a path
    // has to agree with the panel's number in panels().
    return {
        {.path = "panel1_mc.pot", .frames = {{1, tapTo("", jarOpen, 2)}, {2, offer(cupboardKey)}}},
        {.path = "panel3_mc.sockets",
         .frames = {{1, useTo("one", roundBulb, bulbFitted(1), 2)},
                    {2, useTo("two", squareBulb, bulbFitted(2), 3)},
                    {3, useTo("three", triangleBulb, bulbFitted(3), 4)},
                    {4, useTo("four", crossBulb, bulbFitted(4), 5)}}},
        {.path = "panel4_mc.clue", .frames = {{1, useTo("", pencil, padRubbed, 2)}, {2, advert()}}},
        {.path = "panel12_mc.case_mc",
         .frames = {{1, tapTo("button", sewingCaseOpen, 2)}, {2, offer(scissors)}}},
        {.path = "panel13_mc.boxes",
         .frames = {{1, useTo("box1", tinyKey, lidOff(1), 2)},
                    {2, tapTo("box2", lidOff(2), 3)},
                    {3, tapTo("box3", lidOff(3), 4)},
                    {4, tapTo("box4", lidOff(4), 5)},
                    {5, tapTo("finebox", lidOff(5), 6)},
                    {6, offer(tray)}}},
        {.path = "panel8_mc.planks",
         .frames = {groove(1), groove(2), groove(3), groove(4), groove(5), {6, offer(cameo)}}},
        {.path = "panel2_mc.bottle_mc",
         .frames = {{1, smash("bottle", bottle, bottleBroken)}, {3, offer(papers)}}},
        {.path = "panel6_mc.papers",
         .frames = {{1, tapTo("pap1", letterRead, 2)}, {2, tapTo("pap2", chartRead, 3)}}},
        {.path = "panel5_mc.rod_mc",
         .frames = {{1, useTo("stick", cane, caneFitted, 2)},
                    {2, useTo("hook", hook, hookTied, 3)},
                    {3, offer(rod)}}},
        {.path = "panel15_mc", .frames = {{1, offer(moneyBox)}}},
        {.path = "panel9_mc.pig_mc",
         .frames = {{1, smash("red", moneyBox, moneyBoxBroken)}, {3, offer(medallion)}}},
    };
}

// A container is spent once what it held is taken, which makes chains such as nest of boxes, tray,
// cameo. The icons of the bottle and the money box wait for the broken flag instead of copying
// their clip, because closing the panel during the 300 ms pause would otherwise leave them on
// frame 2.
std::vector<Panel> panels() {
    return {
        {.item = jar, .number = 1, .onClose = iconFollows(jar, "pot"), .spentWhen = taken(cupboardKey)},
        {.item = sewingCase,
         .number = 12,
         .onClose = iconFollows(sewingCase, "case_mc"),
         .spentWhen = taken(scissors)},
        {.item = nestOfBoxes,
         .number = 13,
         .onClose = iconFollows(nestOfBoxes, "boxes"),
         .spentWhen = taken(tray)},
        {.item = tray, .number = 8, .onClose = iconFollows(tray, "planks"), .spentWhen = taken(cameo)},
        {.item = bottle,
         .number = 2,
         .onClose = when(bottleBroken, icon(bottle, frame(3))),
         .spentWhen = taken(papers)},
        {.item = reel, .number = 5, .onClose = iconFollows(reel, "rod_mc"), .spentWhen = taken(rod)},
        {.item = casket, .number = 15, .spentWhen = taken(moneyBox)},
        {.item = moneyBox,
         .number = 9,
         .onClose = when(moneyBoxBroken, icon(moneyBox, frame(3))),
         .spentWhen = taken(medallion)},
        // Clues, which their locks retire.
        {.item = lampBoard, .number = 3, .onClose = iconFollows(lampBoard, "sockets")},
        {.item = pad, .number = 4, .onClose = iconFollows(pad, "clue")},
        {.item = papers, .number = 6, .onClose = iconFollows(papers, "papers")},
        {.item = medallion, .number = 14},
    };
}

}  // namespace harlowmere::level2
