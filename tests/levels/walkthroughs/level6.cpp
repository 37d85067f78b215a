/*
 * Scripts a complete play of level 6, with two helpers for the puzzles whose presses depend on the
 * state they find. Those helpers read the clips first and press only what is still needed, while
 * the other moves are fixed steps. The play gathers three crests for zoom13 and four cups for
 * zoom7; the crests give the last cup, and the cups give the tureen that holds the door key.
 */
#include "levels/level4_7/level6.h"

#include <cmath>

#include "support/player.h"

namespace harlowmere {
namespace {

using namespace level6;

// Works out from each of the 16 tiles how far it is from upright and presses it that many times,
// so it copes with whatever arrangement it meets.
void turnTilesUpright(Player& player) {
    player.visit("zoom10");
    for (int number = 1; number <= 16; ++number) {
        const std::string tile = "puz.m" + std::to_string(number);
        // A press is taken to add a quarter turn. A tile at 90 degrees needs (4 - 1) % 4 = 3
        // presses, one at -90 needs (4 + 1) % 4 = 1, and an upright one gives 4 % 4 = 0. Rounding
        // keeps a slightly inexact angle from losing a quarter.
        const long presses = (4 - std::lround(player.clip(tile).rotation() / 90)) % 4;
        // The count is fixed before the first tap, so the turning tile can't change it halfway.
        for (long press = 0; press < presses; ++press) player.tap(tile);
    }
}

// First lets go of whatever is held, then taps the pieces two by two. It can therefore pick up a
// puzzle that was left half done.
void pairPictures(Player& player) {
    player.examine(pictureBox);
    const auto piece = [](int number) { return "match1.p" + std::to_string(number); };
    // A second press on a piece that is held lets go of it.
    for (int number = 1; number <= 12; ++number) {
        // A glowing piece is a held one. If piece 5 were still held, the tap on piece 1 would be
        // paired with it and the sequence below would be out of step.
        if (player.clip(piece(number)).glow()) player.tap(piece(number));
    }
    // The six pairs use each of the numbers 1 to 12 once. Only the first needs to name std::pair,
    // as the type of the list is deduced from it.
    for (const auto& [one, other] : {std::pair{1, 9}, {2, 11}, {3, 10}, {4, 12}, {5, 7}, {6, 8}}) {
        // Frame 2 marks a piece that is already matched. Looking at one piece is enough, because
        // its partner is matched along with it.
        if (player.clip(piece(one)).currentFrame() == 2) continue;
        player.tap(piece(one));
        player.tap(piece(other));
    }
}

}  // namespace

// Both half crests go to the same area, hitstobj7, and are told apart only by their flags, use(8)
// for the right and use(7) for the left. Containers such as the cake and the picture box are spent
// when their content is taken, not when they are opened.
Walkthrough level6Walkthrough() {
    // The adverts are 4 locks, 2 puzzles and 1 each for the cups, the crests, the handle and the
    // door, 10 in all. Three locks are dialMove entries and the fourth is the sideboard.
    return {
        .level = 6,
        .routes = {{"zoom1", "bg1", "hit1"},
                   {"zoom2", "bg1", "hit2"},
                   {"zoom3", "bg1", "hit3"},
                   {"zoom4", "zoom3", "zss1"},
                   {"zoom5", "bg1", "hit4"},
                   {"zoom6", "zoom5", "zss3"},
                   {"zoom7", "zoom5", "zss2"},
                   {"zoom8", "bg1", "hit5"},
                   {"zoom9", "bg1", "hit6"},
                   {"zoom10", "bg1", "hit7"},
                   {"zoom11", "bg1", "hit8"},
                   {"zoom12", "zoom11", "zss4"},
                   {"zoom13", "zoom11", "zss5"},
                   {"zoom14", "bg1", "hit9"},
                   {"zoom15", "zoom14", "zss7"},
                   {"zoom16", "bg1", "hit10"},
                   {"zoom17", "bg1", "hit11"},
                   {"zoom18", "bg1", "hit12"},
                   {"zoom19", "zoom18", "zss8"}},
        .moves =
            {
                takeMove(leftHalfCrest, "zoom8"),
                takeMove(cakeKnife, "zoom8"),
                tapMove(caddyOpen, "zoom17", "oph1"),
                takeMove(blueCup, "zoom17"),
                tapMove(flourBoxOpen, "zoom16", "oph"),
                takeMove(menuCard, "zoom16"),
                {"read the menu and dial its figures", sideboardOpen,
                 [](Player& player) {
                     // The menu is opened before the dials are touched, and it is spent as soon as
                     // the sideboard opens.
                     player.examine(menuCard);
                     player.visit("zoom4");
                     player.dial("solve1.s", {8, 6, 9});
                 }},
                takeMove(pictureBox, "zoom3"),
                {"pair the pictures", picturesPaired, pairPictures},
                takeFromPanel(pictureBox, greenCup),
                {"turn the stove's tiles", tilesUpright, turnTilesUpright},
                takeMove(iceChestKey, "zoom10"),
                useMove(iceChestOpen, "zoom5", iceChestKey, "hitstobj8"),
                takeMove(rightHalfCrest, "zoom5"),
                lookMove(triptychSeen, "zoom1"),
                dialMove(lowerDresserOpen, "zoom6", "solve2.c", {3, 1, 2}),
                takeMove(cake, "zoom5"),
                {"cut the cake", cakeCut,
                 [](Player& player) {
                     // The knife's target is in the cake's own panel, so that panel must be open
                     // before the knife is used.
                     player.examine(cake);
                     player.use(cakeKnife, "hitstobj10");
                 }},
                takeFromPanel(cake, shutterHandle),
                useMove(handleFitted, "zoom9", shutterHandle, "hitstobj5"),
                tapMove(shutterOpen, "zoom9", "ol"),
                dialMove(cabinetOpen, "zoom12", "solve3.r", {2, 1, 3}),
                takeMove(redCup, "zoom11"),
                lookMove(spoonsSeen, "zoom2"),
                dialMove(upperDresserOpen, "zoom15", "solve4.d", {1, 4, 2, 3}),
                takeMove(wholeCrest, "zoom14"),
                useMove(use(8), "zoom13", rightHalfCrest, "hitstobj7"),
                useMove(use(6), "zoom13", wholeCrest, "hitstobj6"),
                useMove(use(7), "zoom13", leftHalfCrest, "hitstobj7"),
                // The last crest and the last cup lead to their cupboards by themselves.
                {"take the cup behind the crests", taken(yellowCup),
                 [](Player& player) {
                     // Gives the change of view that the last crest sets off time to happen before
                     // another view is asked for.
                     player.wait(300ms);
                     // The cup is taken in zoom11, the view from which zoom13 with its crests is
                     // entered.
                     player.visit("zoom11");
                     player.take(yellowCup);
                 }},
                useMove(use(1), "zoom7", redCup, "hitstobj1"),
                useMove(use(2), "zoom7", blueCup, "hitstobj2"),
                useMove(use(3), "zoom7", greenCup, "hitstobj3"),
                useMove(use(4), "zoom7", yellowCup, "hitstobj4"),
                {"take the tureen", taken(tureen),
                 [](Player& player) {
                     // The same pause as after the crests, this time for the fourth cup. The
                     // tureen is in zoom5, one step out from zoom7.
                     player.wait(300ms);
                     player.visit("zoom5");
                     player.take(tureen);
                 }},
                {"lift the lid", tureenOpen,
                 [](Player& player) {
                     // The lid is a control in the tureen's panel, and the door key is taken from
                     // that panel in the next move.
                     player.examine(tureen);
                     player.tap("cookerr.pl");
                 }},
                takeFromPanel(tureen, doorKey),
                useMove(never(), "zoom19", doorKey, "hitstobj9"),
            },
        .spent = {{cake, taken(shutterHandle)},
                  {pictureBox, taken(greenCup)},
                  {menuCard, sideboardOpen},
                  {tureen, taken(doorKey)},
                  {redCup, use(1)},
                  {blueCup, use(2)},
                  {greenCup, use(3)},
                  {yellowCup, use(4)},
                  {shutterHandle, handleFitted},
                  {wholeCrest, use(6)},
                  {leftHalfCrest, use(7)},
                  {rightHalfCrest, use(8)},
                  {iceChestKey, iceChestOpen},
                  {doorKey, doorUnlocked},
                  {cakeKnife, cakeCut}},
        // Four locks, two puzzles, the cups, the crests, the handle and the door.
        .adverts = 10,
    };
}

}  // namespace harlowmere
