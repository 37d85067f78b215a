/*
 * Lists the level's views and item panels, and hands them with the props to a TwoRoomLevel.
 * Entering a view arms its hotspots and can record a clue: regattaSeen and tabletSeen, set here,
 * are needed by dial locks among the props. Flags that the props set in turn hide hotspots here
 * and open the way to pg3, where the level ends.
 */
#include "levels/level2_3/level3.h"

namespace harlowmere::level3 {
namespace {

using namespace steps;
using namespace level2_3;

constexpr Point panelPlace{564.9, 353.7};
// The spider prop leads to s26 by a plain `go`, so that view brings its own back handler. With
// letsGo false, this handler leaves a held item in the hand.
constexpr BackHandler backfunct{.name = "backfunct", .view = "pg1", .letsGo = false};

std::vector<View> views() {
    // A hotspot's number is its place in the list: on pg1, s9 answers to hit1 and s15 to hit11, so
    // an insertion renumbers those after it. s1, s2 and s10 are reached from props and add their
    // own back handler; s23 is entered from s22 and relies on the handler given there.
    return {
        // The library.
        {.label = "pg1",
         .onEntry = {hotspots({"s9", "s5", "s6", "s11", "s13", "s24", "s21", "s3", "s25", "s12", "s15"},
                              backbutton1),
                     when(doorOpen, buttonOnce("door2.drhit", go("pg3")))}},
        {.label = "s3", .onEntry = offer(bottle)},
        {.label = "s5", .onEntry = {offer(nozzle), offer(hammerHead)}},
        {.label = "s6"},
        {.label = "s26", .onEntry = {set(tabletSeen), backLeadsTo(backfunct)}},
        {.label = "s9"},
        {.label = "s10", .onEntry = {backLeadsTo(backbutton1), in("bucket", offer(greenGem))}},
        {.label = "s11"},
        {.label = "s12"},
        {.label = "s13", .onEntry = set(regattaSeen)},
        {.label = "s15", .onEntry = jump("hits15", "s14", backbutton1, cardBoxOpen)},
        {.label = "s14"},
        {.label = "s21", .onEntry = offerPiece(4)},
        {.label = "s24"},
        {.label = "s25", .onEntry = offer(urn)},

        // The trophy room, and the lake beyond its window.
        {.label = "pg2",
         .onEntry = hotspots({"s19", "s17", "s16", "s22", "s4", "s18", "s20", "s8"}, backbutton2)},
        {.label = "s4", .onEntry = offer(mintOil)},
        {.label = "s8", .onEntry = jump("hits8", "s7", backbutton2, cabinetOpen)},
        {.label = "s7"},
        {.label = "s16", .onEntry = offer(shaft)},
        {.label = "s17"},
        {.label = "s1", .onEntry = backLeadsTo(backbutton2)},
        {.label = "s2", .onEntry = {backLeadsTo(backbutton2), offer(blueGem)}},
        {.label = "s18"},
        {.label = "s19", .onEntry = offerPiece(2)},
        {.label = "s20", .onEntry = offerPiece(3)},
        {.label = "s22"},
        {.label = "s23"},

        {.label = "pg3", .onEntry = endLevel()},
    };
}

std::vector<Panel> panels() {
    // The order inside onClose matters for the bottle: once the nozzle is fitted both conditions
    // hold, so its icon goes to frame 2 and then to 3.
    return {
        {.item = bottle,
         .number = 1,
         .onClose = {when(bottleFilled, icon(bottle, frame(2))), when(nozzleFitted, icon(bottle, frame(3)))},
         .spentWhen = taken(spray)},
        {.item = shaft,
         .number = 2,
         .onClose = {when(headFitted, icon(shaft, frame(2))), when(taken(hammer), retire(hammerHead))},
         .spentWhen = taken(hammer)},
        {.item = hollowBook,
         .number = 3,
         .onClose = when(bookOpen, icon(hollowBook, frame(2))),
         .spentWhen = taken(whiteGem)},
        // These two are clues, and stay until their locks are open.
        {.item = urn, .number = 4, .onClose = when(urnOpen, icon(urn, frame(2)))},
        {.item = card, .number = 5},
    };
}

}  // namespace

std::shared_ptr<Level> make(const LevelContext& context) {
    // The footbridge waits for wd flags 1 to 4, so each plank's number must stay unique.
    return std::make_shared<TwoRoomLevel>(
        context,
        LevelPlan{.number = 3,
                  .views = views(),
                  .props = props(),
                  .panels = panels(),
                  .stack = Stack{.item = planks, .spotStem = "wood", .pieceTaken = wd}},
        panelPlace);
}

}  // namespace harlowmere::level3
