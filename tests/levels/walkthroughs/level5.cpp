/*
 * Lays out a complete play of level 5 as data: how one view is reached from another, which moves
 * are made in which order, when an item is used up, and an advert count. A route names a view, the
 * view it is entered from and the control that leads there, so zoom20 goes through zoom18, which
 * goes through bg1. A move pairs an action with the flag that marks it done. The order of the list
 * matters: things are taken before they are used, and boxes are opened before they are emptied.
 */
#include "levels/level4_7/level5.h"

#include "support/player.h"

namespace harlowmere {

// Four strands end in a block: the round one from the teddy, the star from the elephant, the
// triangle from the boat and the square from the train. They meet in zoom19, after which the door
// key is taken in zoom18 and used in zoom29. That last move carries never() rather than
// doorUnlocked, though doorUnlocked is still the flag that spends the key. The using directive
// sits inside the function to keep the level's names out of the rest of the namespace.
Walkthrough level5Walkthrough() {
    using namespace level5;
    // C++ wants members set by name to come in the order of their declaration, so keep it when
    // editing. The adverts add up as 1 for the blackboard, 6 for the locks and 1 each for the
    // medals, the blocks and the door, which makes 10. Five of the locks are dialMove entries; the
    // sixth is the blue cabinet.
    return {
        .level = 5,
        .routes = {{"zoom1", "bg1", "hit1"},     {"zoom2", "bg1", "hit2"},     {"zoom3", "bg1", "hit3"},
                   {"zoom4", "zoom24", "zss7"},  {"zoom5", "bg1", "hit4"},     {"zoom6", "bg1", "hit5"},
                   {"zoom7", "bg1", "hit6"},     {"zoom8", "bg1", "hit7"},     {"zoom9", "bg1", "hit8"},
                   {"zoom11", "bg1", "hit9"},    {"zoom12", "bg1", "hit10"},   {"zoom13", "bg1", "hit11"},
                   {"zoom14", "bg1", "hit12"},   {"zoom15", "bg1", "hit13"},   {"zoom16", "zoom15", "zss1"},
                   {"zoom17", "bg1", "hit14"},   {"zoom18", "bg1", "hit15"},   {"zoom19", "zoom18", "zss3"},
                   {"zoom20", "zoom18", "zss2"}, {"zoom21", "bg1", "hit16"},   {"zoom23", "zoom21", "zss4"},
                   {"zoom24", "bg1", "hit17"},   {"zoom25", "zoom24", "zss5"}, {"zoom26", "zoom24", "zss6"},
                   {"zoom27", "bg1", "hit18"},   {"zoom28", "bg1", "hit19"},   {"zoom29", "zoom28", "zss8"},
                   {"zoom30", "zoom17", "zss9"}},
        .moves =
            {
                takeMove(duster, "zoom14"),
                useMove(boardWiped, "zoom7", duster, "hitstobj1"),
                dialMove(deskOpen, "zoom16", "solv2.c", {10, 3, 4}),
                takeMove(wax, "zoom15"),
                takeMove(pan, "zoom24"),
                useMove(panOnStove, "zoom27", pan, "hitstobj8"),
                tapMove(stoveLit, "zoom27", "but"),
                useMove(waxMelted, "zoom27", wax, "hitstobj9"),
                dialMove(redCabinetOpen, "zoom30", "solv3.r", {3, 10}),
                takeMove(teddy, "zoom17"),
                takeFromPanel(teddy, roundBlock),

                tapMove(stainedGlassShown, "zoom13", "op"),
                {"copy the stained glass", blueCabinetOpen,
                 [](Player& player) {
                     // This lock has two groups of dials, and a dialMove sets only one, so the
                     // move is written out by hand.
                     player.visit("zoom20");
                     player.dial("solv4.a", {2, 9});
                     player.dial("solv4.b", {3, 7});
                 }},
                takeMove(pencilCase, "zoom18"),
                {"open the pencil case", pencilCaseOpen,
                 [](Player& player) {
                     // The button is in the case's panel, so the panel has to be opened first. The
                     // medals come out of the same panel in the next two moves.
                     player.examine(pencilCase);
                     player.tap("onn");
                 }},
                takeFromPanel(pencilCase, goldMedal),
                takeFromPanel(pencilCase, silverMedal),
                tapMove(matRolled, "zoom21", "oh"),
                useMove(goldFitted, "zoom23", goldMedal, "hitstobj6"),
                useMove(silverFitted, "zoom23", silverMedal, "hitstobj7"),
                takeMove(elephant, "zoom21"),
                takeFromPanel(elephant, starBlock),

                tapMove(sumsShown, "zoom8", "ophit"),
                lookMove(cl(1), "zoom1"),
                lookMove(cl(2), "zoom2"),
                lookMove(cl(3), "zoom3"),
                lookMove(cl(4), "zoom4"),
                lookMove(cl(5), "zoom5"),
                lookMove(cl(6), "zoom6"),
                dialMove(slateDoorOpen, "zoom25", "solv5.n", {10, 2, 6, 2}),
                takeMove(boat, "zoom24"),
                takeFromPanel(boat, triangleBlock),

                takeMove(apple, "zoom12"),
                takeMove(penknife, "zoom9"),
                {"cut the apple", appleCut,
                 [](Player& player) {
                     // The cut is made inside the apple's panel and not in a view of the room,
                     // which is why this is no useMove.
                     player.examine(apple);
                     // Cutting spends the penknife, but the apple is kept until appleDoorOpen.
                     player.use(penknife, "hitstobj10");
                 }},
                dialMove(appleDoorOpen, "zoom26", "solv6.m", {3, 8, 4}),
                takeMove(card, "zoom24"),
                dialMove(toyChestOpen, "zoom11", "col.s", {1, 3, 3}),
                takeMove(train, "zoom11"),
                takeFromPanel(train, squareBlock),

                useMove(triangleFitted, "zoom19", triangleBlock, "hitstobj2"),
                useMove(roundFitted, "zoom19", roundBlock, "hitstobj3"),
                useMove(squareFitted, "zoom19", squareBlock, "hitstobj4"),
                useMove(starFitted, "zoom19", starBlock, "hitstobj5"),
                takeMove(doorKey, "zoom18"),
                useMove(never(), "zoom29", doorKey, "hitstobj11"),
            },
        .spent = {{teddy, taken(roundBlock)},
                  {train, taken(squareBlock)},
                  {elephant, taken(starBlock)},
                  {boat, taken(triangleBlock)},
                  {pencilCase, taken(goldMedal) && taken(silverMedal)},
                  {card, toyChestOpen},
                  {apple, appleDoorOpen},
                  {penknife, appleCut},
                  {duster, boardWiped},
                  {pan, panOnStove},
                  {goldMedal, goldFitted},
                  {silverMedal, silverFitted},
                  {wax, waxMelted},
                  {triangleBlock, triangleFitted},
                  {roundBlock, roundFitted},
                  {squareBlock, squareFitted},
                  {starBlock, starFitted},
                  {doorKey, doorUnlocked}},
        // The blackboard, six locks, the medals, the blocks and the door.
        .adverts = 10,
    };
}

}  // namespace harlowmere
