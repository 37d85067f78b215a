/*
 * Builds the way through level 3, which comes down to gathering six gems from both pages and
 * setting them in one view for the door key. The moves run roughly page by page, but some must
 * cross over: the card found on the second page is read before a box on the first is dialled. Two
 * helpers shorten the steps that repeat, one for planks and one for work inside an item's panel.
 * Items leave by the spent table, whose conditions are not always the ones the moves wait for.
 */
#include "levels/level2_3/level3.h"

#include "support/player.h"

namespace harlowmere {
namespace {

using namespace level3;

// The piece number serves twice, for the flag and for the control, so plankMove(4, "s21") waits
// for wd(4) and taps "wood4". Both numberings must stay the same for this to work.
Move plankMove(int piece, const std::string& view) {
    return tapMove(wd(piece), view, "wood" + std::to_string(piece));
}

// Unlike the helpers that make up a name from item numbers, this one is given its name by the
// caller, who also supplies the whole action.
Move panelMove(std::string name, Condition done, Item examined, const std::function<void(Player&)>& act) {
    // The name and the condition are moved into the result because they are the function's own
    // copies. The item and the action are copied into the lambda, which outlives this call and the
    // temporary lambda passed as the action.
    return {std::move(name), std::move(done), [=](Player& player) {
                // The panel has to be open before the action runs, because the controls it taps
                // are inside. This is also why reading the card can have an empty action:
                // examining it is the whole step.
                player.examine(examined);
                act(player);
            }};
}

}  // namespace

// The order keeps each item ahead of its use. The bottle is filled, then fitted with its nozzle,
// then taken as the spray that clears the spider; the head is fitted to the shaft before the
// hammer can open the crate, which holds the window key. All four planks are collected before the
// first is laid. The gems are found in the order white, amber, green, blue, red, violet but set by
// number, from blue as 1 to white as 6.
Walkthrough level3Walkthrough() {
    // The blue gem lies deepest: pg1, pg2, s17, s1, then s2. In the spent table the hammer head
    // has two conditions, as it is at work from the moment it is fitted and gone only when the
    // hammer is taken. The knife, hammer, planks and urn are spent on conditions that differ from
    // those of the moves using them, so changing one of these moves does not change when its item
    // goes.
    return {
        .level = 3,
        .routes = {{"s9", "pg1", "hit1"},     {"s5", "pg1", "hit2"},   {"s6", "pg1", "hit3"},
                   {"s11", "pg1", "hit4"},    {"s13", "pg1", "hit5"},  {"s24", "pg1", "hit6"},
                   {"s21", "pg1", "hit7"},    {"s3", "pg1", "hit8"},   {"s25", "pg1", "hit9"},
                   {"s12", "pg1", "hit10"},   {"s15", "pg1", "hit11"}, {"s14", "s15", "hits15"},
                   {"s10", "s9", "applehit"}, {"s26", "s6", "spihit"}, {"pg2", "pg1", "backbutton"},
                   {"s19", "pg2", "hit1"},    {"s17", "pg2", "hit2"},  {"s16", "pg2", "hit3"},
                   {"s22", "pg2", "hit4"},    {"s4", "pg2", "hit5"},   {"s18", "pg2", "hit6"},
                   {"s20", "pg2", "hit7"},    {"s8", "pg2", "hit8"},   {"s7", "s8", "hits8"},
                   {"s1", "s17", "wheel"},    {"s2", "s1", "wheeld"},  {"s23", "s22", "fixed"}},
        .moves =
            {
                takeMove(bottle, "s3"),
                takeMove(nozzle, "s5"),
                takeMove(hammerHead, "s5"),
                tapMove(knifeCaseOpen, "s5", "lock"),
                takeMove(knife, "s5"),
                tapMove(ladderMoved, "s11", "obj"),
                takeMove(hollowBook, "s11"),
                panelMove("open the book", bookOpen, hollowBook, [](Player& player) { player.tap("book"); }),
                panelMove("empty the book", taken(whiteGem), hollowBook,
                          [](Player& player) { player.take(whiteGem); }),
                takeMove(urn, "s25"),
                plankMove(4, "s21"),
                lookMove(regattaSeen, "s13"),
                dialMove(lockerOpen, "s12", "measure.s", {3, 6, 4, 2}),
                takeMove(amberGem, "s12"),
                tapMove(appleMoved, "s9", "apple"),
                useMove(pailDown, "s9", knife, "app1"),
                takeMove(greenGem, "s10"),

                takeMove(shaft, "s16"),
                tapMove(bootTipped, "s16", "shoe"),
                takeMove(card, "s16"),
                takeMove(mintOil, "s4"),
                plankMove(1, "s8"),
                plankMove(2, "s19"),
                plankMove(3, "s20"),
                panelMove("fill the bottle", bottleFilled, bottle,
                          [](Player& player) { player.use(mintOil, "pobj1"); }),
                panelMove("fit the nozzle", nozzleFitted, bottle,
                          [](Player& player) { player.use(nozzle, "pobj1"); }),
                panelMove("take the spray", taken(spray), bottle, [](Player& player) { player.take(spray); }),
                panelMove("fit the head", headFitted, shaft,
                          [](Player& player) { player.use(hammerHead, "stick"); }),
                panelMove("take the hammer", taken(hammer), shaft,
                          [](Player& player) { player.take(hammer); }),
                useMove(crateOpen, "s18", hammer, "box"),
                takeMove(windowKey, "s18"),
                useMove(windowOpen, "s17", windowKey, "keyhole"),
                useMove(plankLaid(1), "s1", planks, "w1"),
                useMove(plankLaid(2), "s1", planks, "w2"),
                useMove(plankLaid(3), "s1", planks, "w3"),
                useMove(plankLaid(4), "s1", planks, "w4"),
                takeMove(blueGem, "s2"),

                panelMove("read the card", held(card), card, [](Player&) {}),
                dialMove(cardBoxOpen, "s14", "puzle2.s", {4, 1, 3, 2}),
                takeMove(redGem, "s15"),
                useMove(spiderGone, "s6", spray, "spider1"),
                tapMove(webSwept, "s6", "stick1"),
                lookMove(tabletSeen, "s26"),
                dialMove(cabinetOpen, "s7", "puzz.s", {1, 3, 2, 4}),
                takeMove(violetGem, "s8"),

                tapMove(stagMoved, "s22", "deer"),
                panelMove("open the urn", urnOpen, urn, [](Player& player) { player.tap("pot"); }),
                useMove(gemSet(1), "s23", blueGem, "d1"),
                useMove(gemSet(2), "s23", violetGem, "d2"),
                useMove(gemSet(3), "s23", greenGem, "d3"),
                useMove(gemSet(4), "s23", redGem, "d4"),
                useMove(gemSet(5), "s23", amberGem, "d5"),
                useMove(gemSet(6), "s23", whiteGem, "d6"),
                takeMove(doorKey, "s23"),
                useMove(keyInDoor, "s24", doorKey, "door"),
                tapMove(never(), "s24", "key1"),
            },
        .spent = {{bottle, taken(spray)},
                  {mintOil, bottleFilled},
                  {nozzle, nozzleFitted},
                  {spray, spiderGone},
                  {shaft, taken(hammer)},
                  {.item = hammerHead, .when = taken(hammer), .atWork = headFitted},
                  {hammer, crateStruck},
                  {knife, cordCut},
                  {hollowBook, taken(whiteGem)},
                  {card, cardBoxOpen},
                  {windowKey, windowOpen},
                  {planks, bridgeMended},
                  {blueGem, gemSet(1)},
                  {violetGem, gemSet(2)},
                  {greenGem, gemSet(3)},
                  {redGem, gemSet(4)},
                  {amberGem, gemSet(5)},
                  {whiteGem, gemSet(6)},
                  {urn, hexagonOpen},
                  {doorKey, keyInDoor}},
        .adverts = 3,
    };
}

}  // namespace harlowmere
