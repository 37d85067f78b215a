/*
 * Builds the way through level 4, a chain in which most finds are tools for the next step and
 * which ends with a piece puzzle, a safe and the door. Helpers make the moves that happen inside
 * an item's panel, and two further functions handle the puzzle and the safe, where several actions
 * form one move. The puzzle is split into two moves over the same pieces, so the second continues
 * from what the level already holds. The list is in playing order.
 */
#include "levels/level4_7/level4.h"

#include "levels/level4_7/piece_puzzle.h"
#include "support/player.h"

namespace harlowmere {
namespace {

using namespace level4;

/// Opens a tin in its panel, unless it is open already.
Move openMove(Flag opened, Item item, const std::string& lid) {
    // The lid's clip name also names the move, which keeps the two tins apart: "tap battell" and
    // "tap battel1l".
    return {"tap " + lid, opened, [=](Player& player) {
                player.examine(item);
                player.tap(lid);
            }};
}

// Examines one item and uses another on a target in its panel. The knife is ground this way with
// the whetstone, and the mould thawed with the hot water.
Move useInPanelMove(Flag done, Item examined, Item item, const std::string& target) {
    return {"use " + std::to_string(item.number) + " on " + target, done, [=](Player& player) {
                player.examine(examined);
                player.use(item, target);
            }};
}

/// Lays the pieces that are still missing, up to this one.
Move layMove(int last) {
    // Done means that the whole range from the first piece to this one is in place, not just the
    // last piece. Laying only piece 20 would not complete layMove(20).
    return {"lay the pieces up to " + std::to_string(last), allOf(use, firstPiece, last),
            [=](Player& player) {
                player.visit("zoom15");
                for (int piece = firstPiece; piece <= last; ++piece) {
                    // Makes the move repeatable. The second layMove starts again from the first
                    // piece but passes over those up to 20 and goes on with 21.
                    if (player.level().holds(placed(piece))) continue;
                    // Laying takes two taps, first the piece and then its place.
                    player.tap("puzzz.p" + std::to_string(piece));
                    // The places are numbered four behind the pieces: piece 20 goes to hitstobj16.
                    player.tap("puzzz.hitstobj" + std::to_string(piece - 4));
                }
            }};
}

void openSafe(Player& player) {
    // A fresh visit resets the dials, so that it is always a sign that completes the combination.
    player.visit("zoom1");
    // This view is entered from zoom1, so the detour above and this line together make the fresh
    // visit.
    player.visit("zoom18");
    // The four r dials are set first, while the a dials are still at their reset positions, so the
    // safe cannot open during this call.
    player.dial("solution3.r", {10, 11, 4, 5});
    // Must stay the second call: with the r dials already right, the last a dial, set to 18, is
    // the one that completes the combination.
    player.dial("solution3.a", {17, 3, 2, 18});
}

}  // namespace

// The tools depend on each other in a line: the whetstone gives the sharp knife, the cut loaf
// gives the handle, the handle opens the ice box, and the thawed mould gives the ice for the next
// view. The two tins follow in the same way, the first holding the key to the box with the second.
// The sack signs are looked at before the safe. The last move waits on never(), while the door key
// is spent on doorUnlocked.
Walkthrough level4Walkthrough() {
    return {
        .level = 4,
        .routes = {{"zoom1", "bg1", "hit1"},
                   {"zoom2", "bg1", "hit2"},
                   {"zoom3", "bg1", "hit3"},
                   {"zoom5", "bg1", "hit4"},
                   {"zoom6", "bg1", "hit5"},
                   {"zoom7", "zoom6", "zss1"},
                   {"zoom8", "zoom6", "zss2"},
                   {"zoom9", "bg1", "hit6"},
                   {"zoom10", "bg1", "hit7"},
                   {"zoom11", "bg1", "hit8"},
                   {"zoom12", "zoom11", "zss6"},
                   {"zoom13", "bg1", "hit9"},
                   {"zoom14", "bg1", "hit10"},
                   {"zoom15", "zoom14", "zss3"},
                   {"zoom16", "bg1", "hit11"},
                   {"zoom17", "zoom16", "zss8"},
                   {"zoom18", "zoom1", "zss7"}},
        .moves =
            {
                takeMove(candle, "zoom13"),
                takeMove(hotWater, "zoom5"),
                takeMove(dye, "zoom3"),
                tapMove(lidOff, "zoom3", "op"),
                useMove(waterDyed, "zoom3", dye, "hitstobj1"),
                useMove(lanternLit, "zoom12", candle, "hitstobj5"),
                dialMove(leftCupboardOpen, "zoom7", "solution1.s", {6, 10, 11}),
                dialMove(rightCupboardOpen, "zoom8", "solution2.n", {9, 7, 8, 3}),
                takeMove(rustyKnife, "zoom6"),
                takeMove(whetstone, "zoom6"),
                useInPanelMove(knifeGround, rustyKnife, whetstone, "hitstobj8"),
                takeFromPanel(rustyKnife, sharpKnife),
                useMove(loafCut, "zoom9", sharpKnife, "hitstobj2"),
                takeMove(iceBoxHandle, "zoom9"),
                useMove(iceBoxOpen, "zoom10", iceBoxHandle, "hitstobj3"),
                takeMove(frozenMould, "zoom10"),
                useInPanelMove(mouldThawed, frozenMould, hotWater, "hitstobj9"),
                takeFromPanel(frozenMould, iceBlock),
                useMove(iceMelted, "zoom11", iceBlock, "hitstobj4"),
                takeMove(tin, "zoom11"),
                openMove(tinOpen, tin, "battell"),
                takeFromPanel(tin, boxKey),
                useMove(keyBoxOpen, "zoom14", boxKey, "hitstobj6"),
                takeMove(biscuitTin, "zoom14"),
                openMove(biscuitTinOpen, biscuitTin, "battel1l"),
                takeFromPanel(biscuitTin, bagOfPieces),
                useMove(piecesTippedOut, "zoom15", bagOfPieces, "hitstobj10"),
                layMove(20),
                layMove(lastPiece),
                lookMove(sackSignsSeen, "zoom2"),
                {"open the safe", safeOpen, openSafe},
                takeMove(doorKey, "zoom1"),
                useMove(never(), "zoom17", doorKey, "hitstobj7"),
            },
        .spent = {{dye, waterDyed},
                  {candle, lanternLit},
                  {whetstone, knifeGround},
                  {rustyKnife, taken(sharpKnife)},
                  {sharpKnife, loafCut},
                  {iceBoxHandle, iceBoxOpen},
                  {hotWater, mouldThawed},
                  {frozenMould, taken(iceBlock)},
                  {iceBlock, iceMelted},
                  {tin, taken(boxKey)},
                  {boxKey, keyBoxOpen},
                  {biscuitTin, taken(bagOfPieces)},
                  {bagOfPieces, piecesTippedOut},
                  {doorKey, doorUnlocked}},
        // The dye, the ice and the cupboard's two locks. The safe's signs are silent.
        .adverts = 4,
    };
}

}  // namespace harlowmere
