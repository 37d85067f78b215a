/*
 * Builds the way through level 2, most of whose items are worked on inside panels rather than in
 * the views. Small helpers turn a flag, an examined item and an action into a move, so that the
 * long list below reads as one line per step. Two puzzles that need more than one call have
 * functions of their own. The list is in playing order, and the spent table beside it says when
 * each item has done its work, which for clues is later than the moment they are read.
 */
#include "levels/level2_3/level2.h"

#include "support/player.h"

namespace harlowmere {
namespace {

using namespace level2;

// The shared base of the three helpers below. The returned move opens the item's panel before it
// acts, since the targets are inside it. The lambda copies the item and the action, because it
// runs long after the references passed in here have gone.
Move inPanel(Condition done, Item examined, const std::string& what,
             const std::function<void(Player&)>& act) {
    // The item's number goes into the name, so that equal steps in different panels can be told
    // apart, as in "item 4: take 7" for items numbered 4 and 7.
    return {"item " + std::to_string(examined.number) + ": " + what, std::move(done), [=](Player& player) {
                player.examine(examined);
                act(player);
            }};
}

// For steps that need nothing from the strip, such as the jar's lid or the second to fifth lids of
// the nest of boxes.
Move tapIn(Flag done, Item examined, const std::string& control) {
    return inPanel(done, examined, "tap " + control, [=](Player& player) { player.tap(control); });
}

// Two items are involved: the first is opened and the second is used on a target inside it, as
// when the pencil rubs the pad. Swapping the arguments would still compile, since both have the
// same type.
Move useIn(Flag done, Item examined, Item item, const std::string& target) {
    return inPanel(done, examined, "use " + std::to_string(item.number),
                   [=](Player& player) { player.use(item, target); });
}

// The condition follows from the prize itself, so no separate flag is passed in.
Move takeFrom(Item examined, Item prize) {
    return inPanel(taken(prize), examined, "take " + std::to_string(prize.number),
                   [=](Player& player) { player.take(prize); });
}

void turnWheels(Player& player) {
    player.visit("s1");
    // The right wheel first, since it moves the left one too.
    while (player.clip("p.z2").currentFrame() != 3) player.tap("p.s2");
    while (player.clip("p.z1").currentFrame() != 8) player.tap("p.s1");
}

void sortPicture(Player& player) {
    // The frame must have its tiles first; the move that uses the tile bag on this view stands
    // directly before the one that calls this function.
    player.visit("s19");
    // A full ordering of the sixteen tiles, with each number from 1 to 16 used once.
    player.swapTiles("photo.c", {1, 3, 13, 8, 15, 11, 6, 2, 9, 12, 14, 16, 5, 7, 4, 10});
}

}  // namespace

// Keep the moves in an order that the items allow. The scissors come out of the sewing case before
// they cut the mattress, the nest of boxes is taken only after that, and the slats wd(1) to wd(5)
// are all collected before the first is laid in the tray. The mallet is used twice, on the bottle
// and on the money box, so it is spent only when both are struck.
Walkthrough level2Walkthrough() {
    // Routes can be chained: s27 is entered from s26, that from s25, that from pg2, and pg2 from
    // pg1 by the back button. The parent view matters because control names repeat; hit1 leads to
    // s13 on pg1 but to s8 on pg2. Among the spent items, the lamp board, the pad and the papers
    // last until the lock that follows them is open. Five dialled locks and the strongbox make
    // six, and the rubbing brings the adverts to 7.
    return {
        .level = 2,
        .routes = {{"s13", "pg1", "hit1"},       {"s30", "s13", "hits13"}, {"s6", "pg1", "hit2"},
                   {"s3", "s6", "hit1s2"},       {"s5", "s6", "hit2s2"},   {"s7", "pg1", "hit4"},
                   {"s9", "pg1", "hit5"},        {"s29", "pg1", "hit6"},   {"s28", "s29", "hit2s29"},
                   {"s31", "pg1", "hit7"},       {"s12", "pg1", "hit8"},   {"s1", "s12", "hits12"},
                   {"pg2", "pg1", "backbutton"}, {"s8", "pg2", "hit1"},    {"s20", "pg2", "hit2"},
                   {"s21", "s20", "whl3"},       {"s19", "pg2", "hit3"},   {"s2", "pg2", "hit4"},
                   {"s15", "pg2", "hit6"},       {"s10", "s15", "hits15"}, {"s16", "pg2", "hit7"},
                   {"s17", "pg2", "hit8"},       {"s4", "pg2", "hit9"},    {"s23", "pg2", "hit10"},
                   {"s24", "s23", "hits23"},     {"s22", "pg2", "hit11"},  {"s25", "pg2", "hit12"},
                   {"s26", "s25", "hitm"},       {"s27", "s26", "hits26"}, {"s14", "pg2", "hit13"},
                   {"s11", "pg2", "hit14"},      {"s18", "pg2", "hit15"}},
        .moves =
            {
                tapMove(wd(2), "s6", "wood2"),
                lookMove(fanSeen, "s3"),
                dialMove(trunkOpen, "s5", "puz.s", {3, 4, 6, 2, 5}),
                takeMove(rope, "s6"),
                takeMove(reel, "s7"),
                takeMove(ladder, "s29"),
                tapMove(wd(5), "s31", "wood5"),
                tapMove(basketOpen, "s9", "basket"),
                takeMove(lampBoard, "s9"),
                takeMove(roundBulb, "s9"),
                takeMove(squareBulb, "s9"),
                takeMove(triangleBulb, "s9"),
                takeMove(crossBulb, "s9"),
                useIn(bulbFitted(1), lampBoard, roundBulb, "one"),
                useIn(bulbFitted(2), lampBoard, squareBulb, "two"),
                useIn(bulbFitted(3), lampBoard, triangleBulb, "three"),
                useIn(bulbFitted(4), lampBoard, crossBulb, "four"),

                takeMove(pencil, "pg2"),
                takeMove(hook, "s8"),
                tapMove(wd(1), "s20", "wood1"),
                tapMove(wd(3), "s11", "wood3"),
                tapMove(wd(4), "s14", "wood4"),
                tapMove(pillowMoved, "s14", "pillow"),
                takeMove(bottle, "s14"),
                dialMove(lowerDoorOpen, "s10", "puzz.s", {4, 3, 1, 2}),
                takeMove(tileBag, "s15"),
                takeMove(jar, "s17"),
                tapIn(jarOpen, jar, "panel1_mc.pot"),
                takeFrom(jar, cupboardKey),
                useMove(keyInCupboard, "s16", cupboardKey, "se2.keyhole"),
                tapMove(upperDoorOpen, "s16", "key"),
                takeMove(tinyKey, "s16"),
                tapMove(clockTurned, "s4", "alarm"),
                tapMove(clockOpen, "s4", "socket"),
                takeMove(pad, "s4"),
                useIn(padRubbed, pad, pencil, "clue"),
                dialMove(drawerOpen, "s30", "pu.s", {3, 9, 10, 2}),
                takeMove(sewingCase, "s13"),
                tapIn(sewingCaseOpen, sewingCase, "case_mc.button"),
                takeFrom(sewingCase, scissors),

                tapMove(quiltTurned, "s18", "screen"),
                useMove(mattressCut, "s18", scissors, "bed"),
                takeMove(nestOfBoxes, "s18"),
                useIn(lidOff(1), nestOfBoxes, tinyKey, "box1"),
                tapIn(lidOff(2), nestOfBoxes, "box2"),
                tapIn(lidOff(3), nestOfBoxes, "box3"),
                tapIn(lidOff(4), nestOfBoxes, "box4"),
                tapIn(lidOff(5), nestOfBoxes, "finebox"),
                takeFrom(nestOfBoxes, tray),
                useIn(slatLaid(1), tray, slats, "w1"),
                useIn(slatLaid(2), tray, slats, "w2"),
                useIn(slatLaid(3), tray, slats, "w3"),
                useIn(slatLaid(4), tray, slats, "w4"),
                useIn(slatLaid(5), tray, slats, "w5"),
                takeFrom(tray, cameo),
                useMove(tilesInFrame, "s19", tileBag, "fill"),
                {"sort the picture's tiles", pictureWhole, sortPicture},
                useMove(cameoSet, "s19", cameo, "hole"),

                useMove(ladderUp, "s20", ladder, "ldr"),
                useMove(ropeRigged, "s20", rope, "rope"),
                tapMove(domeAjar, "s20", "whl1"),
                tapMove(domeRaised, "s20", "whl2"),
                takeMove(wheel, "s21"),
                useMove(wheelFitted, "s1", wheel, "wheel1"),
                {"turn the strongbox's wheels", strongboxOpen, turnWheels},
                takeMove(mallet, "s12"),

                useIn(bottleBroken, bottle, mallet, "bottle"),
                takeFrom(bottle, papers),
                tapIn(letterRead, papers, "pap1"),
                tapIn(chartRead, papers, "pap2"),
                dialMove(chestOpen, "s24", "puzzlenum.s", {2, 1, 3, 3}),
                takeMove(cane, "s23"),
                useIn(caneFitted, reel, cane, "stick"),
                useIn(hookTied, reel, hook, "hook"),
                takeFrom(reel, rod),
                useMove(casketLanded, "s22", rod, "pot_mc.pot"),
                takeMove(casket, "s22"),
                takeFrom(casket, moneyBox),
                useIn(moneyBoxBroken, moneyBox, mallet, "red"),
                takeFrom(moneyBox, medallion),
                tapMove(matFolded, "s25", "mat"),
                dialMove(floorSafeOpen, "s27", "mc_pu.s", {2, 1, 3}),
                takeMove(doorKey, "s26"),
                useMove(keyInDoor, "s28", doorKey, "doorlock.keyhole"),
                tapMove(never(), "s28", "gkey"),
            },
        .spent = {{slats, slatLaid(5)},
                  {hook, hookTied},
                  {jar, taken(cupboardKey)},
                  {reel, taken(rod)},
                  {ladder, ladderUp},
                  {bottle, taken(papers)},
                  {rope, ropeRigged},
                  {roundBulb, bulbFitted(1)},
                  {squareBulb, bulbFitted(2)},
                  {triangleBulb, bulbFitted(3)},
                  {crossBulb, bulbFitted(4)},
                  {lampBoard, lowerDoorOpen},
                  {pencil, padRubbed},
                  {pad, drawerOpen},
                  {cupboardKey, keyInCupboard},
                  {tinyKey, lidOff(1)},
                  {papers, chestOpen},
                  {tileBag, tilesInFrame},
                  {sewingCase, taken(scissors)},
                  {scissors, mattressCut},
                  {nestOfBoxes, taken(tray)},
                  {tray, taken(cameo)},
                  {cameo, cameoSet},
                  {wheel, wheelFitted},
                  {mallet, struck(bottle) && struck(moneyBox)},
                  {cane, caneFitted},
                  {moneyBox, taken(medallion)},
                  {medallion, floorSafeOpen},
                  {doorKey, keyInDoor},
                  {rod, casketLanded},
                  {casket, taken(moneyBox)}},
        // The six locks and the rubbing.
        .adverts = 7,
    };
}

}  // namespace harlowmere
