/*
 * Scripts a complete play of level 8 as routes, ordered moves and the conditions that spend the
 * items. The puzzles with a press order or a state of their own are written out as small actions,
 * and the rest use the shared move builders. The crowbar from the red box opens the crate, the
 * spectacle case in it holds the door key, and the door then asks for a dialled code as well.
 */
#include "levels/level8_9/level8.h"

#include "support/player.h"

namespace harlowmere {

// The screwdriver serves for four screws, at hitstobj3 to hitstobj6, so it is spent only when the
// uses 3 to 6 are all made. The red key is spent by redKeyInLock, while its move waits for
// redBoxOpen. Here doorUnlocked isn't the end: it marks the key's use in zoom20, and the dials in
// zoom21 are the last move, the one with never().
Walkthrough level8Walkthrough() {
    using namespace level8;
    return {
        .level = 8,
        .routes = {{"zoom1", "bg1", "hit1"},
                   {"zoom2", "bg1", "hit2"},
                   {"zoom4", "bg1", "hit3"},
                   {"zoom5", "bg1", "hit4"},
                   {"zoom6", "zoom5", "ab2"},
                   {"zoom7", "bg1", "hit5"},
                   {"zoom8", "bg1", "hit6"},
                   {"zoom9", "bg1", "hit7"},
                   {"zoom10", "bg1", "hit8"},
                   {"zoom11", "bg1", "hit9"},
                   {"zoom12", "bg1", "hit10"},
                   {"zoom13", "zoom12", "ac"},
                   {"zoom14", "bg1", "hit11"},
                   {"zoom15", "bg1", "hit12"},
                   {"zoom16", "zoom15", "ba"},
                   {"zoom17", "bg1", "hit13"},
                   {"zoom20", "bg1", "hit14"},
                   {"zoom21", "zoom20", "fh"}},
        .moves =
            {
                takeMove(plate, "zoom1"),
                tapMove(drawersOpen, "zoom2", "aa"),
                takeMove(cloth, "zoom2"),
                {"polish the plate", platePolished || plateSpent,
                 [](Player& player) {
                     // The cloth works on an area in the plate's panel. The flag accepts
                     // plateSpent too, so the move still counts as done once the plate is gone.
                     player.examine(plate);
                     player.use(cloth, "hitstobj1");
                 }},
                takeMove(screwdriver, "zoom12"),
                takeMove(hexKey, "zoom12"),
                useMove(screwOut(1), "zoom7", screwdriver, "hitstobj3"),
                useMove(screwOut(2), "zoom7", screwdriver, "hitstobj4"),
                useMove(screwOut(3), "zoom7", screwdriver, "hitstobj5"),
                useMove(screwOut(4), "zoom7", screwdriver, "hitstobj6"),
                useMove(lampUnbolted, "zoom5", hexKey, "hitstobj2"),
                tapMove(wiresBared, "zoom5", "ab"),
                {"sort the wires", lampsLit,
                 [](Player& player) {
                     player.visit("zoom6");
                     // The four values are an arrangement of 1 to 4, each used once.
                     player.swapTiles("wirechangepuz.g", {2, 3, 4, 1});
                 }},
                dialMove(lanternDrawerOpen, "zoom13", "coldrawsol.g", {2, 3, 4, 5}),
                takeMove(cards, "zoom12"),
                useMove(cardsDealt, "zoom14", cards, "hitstobj7"),
                {"match the cards", cardsMatched,
                 [](Player& player) {
                     player.visit("zoom14");
                     // The order puts partners next to each other: s1 with ss1, ss2 with s2, s3
                     // with ss3. Moving a single name would turn up two cards that don't match.
                     for (const char* card : {"s1", "ss1", "ss2", "s2", "s3", "ss3"}) player.tap(card);
                 }},
                {"press the round box's buttons", roundBoxOpen,
                 [](Player& player) {
                     player.visit("zoom4");
                     // The order is the solution: down from g5 to g1, then g6.
                     for (const char* button : {"g5", "g4", "g3", "g2", "g1", "g6"}) player.tap(button);
                 }},
                takeMove(redKey, "zoom4"),
                useMove(redBoxOpen, "zoom16", redKey, "hitstobj8"),
                {"take the crowbar", taken(crowbar),
                 [](Player& player) {
                     // The red lock leads to the box by itself.
                     if (player.level().currentLabel() != "zoom16") player.visit("zoom15");
                     // If the level still shows zoom16, where the key was used, the take follows
                     // directly. From elsewhere zoom15 is visited first, the view through which
                     // zoom16 is entered.
                     player.take(crowbar);
                 }},
                useMove(crateOpen, "zoom17", crowbar, "hitstobj9"),
                takeMove(spectacleCase, "zoom17"),
                {"open the spectacle case", taken(doorKey),
                 [](Player& player) {
                     player.examine(spectacleCase);
                     // Frame 1 is the closed case. Tapping only then lets the move be repeated on
                     // a case that is already open.
                     if (player.clip("panel2.case").currentFrame() == 1) player.tap("fa");
                     player.take(doorKey);
                     // The next move goes to the door in zoom20, so the panel is put away here.
                     player.closePanel();
                 }},
                useMove(doorUnlocked, "zoom20", doorKey, "hitstobj10"),
                dialMove(never(), "zoom21", "doorsol.g", {2, 3, 1, 4}),
            },
        .spent = {{plate, plateSpent},
                  {cloth, platePolished},
                  {screwdriver, allOf(use, 3, 6)},
                  {hexKey, lampUnbolted},
                  {cards, cardsDealt},
                  {redKey, redKeyInLock},
                  {crowbar, crateOpen},
                  {spectacleCase, taken(doorKey)},
                  {doorKey, doorUnlocked}},
        // The plate, the switchboard, the door's key, and each of the five puzzles.
        .adverts = 8,
    };
}

}  // namespace harlowmere
