/*
 * Scripts a complete play of level 9 and adds the actions that the shared builders don't cover:
 * unfolding carried items, winding knobs by dragging and sorting a picture of 25 tiles. The
 * helpers return moves or act on the player directly, and the list at the end strings them
 * together. The picture leads to the bureau, the four wound knobs to the seal, and the later boxes
 * and locks to the two keys for the great door.
 */
#include "levels/level8_9/level9.h"

#include <numeric>

#include "support/player.h"

namespace harlowmere {
namespace {

using namespace level9;

/// Opens the item's panel and presses whichever of its buttons are still to be pressed.
void unfold(Player& player, Item item, const std::vector<std::string>& buttons) {
    player.examine(item);
    // The panel needs a moment to settle. Asked too early, canReach could say no to a button that
    // is about to appear, and the loop would skip it.
    player.wait(500ms);
    for (const std::string& button : buttons) {
        // Asked afresh for each button in turn, so one that is uncovered by the press before it is
        // still found, and one that was pressed earlier is passed over.
        if (player.canReach(button)) player.tap(button);
    }
}

// For items that are only looked at: the flag says they were read, and nothing is taken out. The
// captures are copies, since the move outlives the arguments.
Move readMove(Flag read, Item item, const std::string& button) {
    return {"unfold " + std::to_string(item.number), read,
            [=](Player& player) { unfold(player, item, {button}); }};
}

// Opens and empties in one move, done when the content is taken. The doll needs c1, c2 and c3 in
// that order before the disc can be reached, and if some of them are already open the move goes on
// from there.
Move unpackMove(Item holder, const std::vector<std::string>& buttons, Item content) {
    return {"open " + std::to_string(holder.number), taken(content), [=](Player& player) {
                unfold(player, holder, buttons);
                player.take(content);
            }};
}

/// Takes the knob by its grip and winds it clockwise, twelve moves to a turn.
Move knobMove(int number, const std::string& view, int turns) {
    return {view + ": wind the knob", t(number), [=](Player& player) {
                player.visit(view);
                Stage& stage = player.game().stage;
                // The knob's own origin in stage coordinates is the centre of the circle. It is
                // read once, before the drag, so the path stays a true circle.
                const Point pivot = player.clip("g" + std::to_string(number)).localToGlobal({});
                const auto at = [&](int move) {
                    // The point is first turned about the origin and then shifted to the pivot.
                    // Move 0 lies 180 below the pivot; move 3 is turned by 90 degrees and lies 180
                    // to its left, which is clockwise because y grows downwards.
                    return (Matrix::translation(pivot.x, pivot.y) * Matrix::rotation(30 * move))
                        .map(Point{0, 180});
                };
                stage.pointerDown(at(0));
                // Four turns are 48 moves of 30 degrees, and with the pause after each they take
                // 1.92 seconds.
                for (int move = 1; move <= 12 * turns; ++move) {
                    stage.pointerMove(at(move));
                    player.wait(40ms);
                }
                // Whole turns end where they began, so at(0) is the point of the last move and
                // letting go adds no further turn.
                stage.pointerUp(at(0));
                player.wait(600ms);
            }};
}

// Asks for the tiles in the plain order 1 to 25.
void sortPicture(Player& player) {
    // The parentheses matter: they make 25 elements, where braces would make a single element with
    // the value 25.
    std::vector<int> inOrder(25);
    std::iota(inOrder.begin(), inOrder.end(), 1);
    player.visit("zoom4");
    player.swapTiles("picpuz.g", inOrder);
}

}  // namespace

// There is no takeMove for the handles. The four taps that set hd(1) to hd(4) come first, and the
// one item is then used four times in zoom26, before the knobs are wound. The moon key is spent by
// use(6), although its move, the last, carries never().
Walkthrough level9Walkthrough() {
    // The 10 adverts are the crest, the tiles, the fourth handle, 3 knobs, 2 dial locks and 2
    // doors: 1 + 1 + 1 + 3 + 2 + 2. The fourth knob and the other three handles aren't counted.
    return {
        .level = 9,
        .routes = {{"zoom1", "bg1", "hit1"},   {"zoom3", "bg1", "hit2"},    {"zoom5", "bg1", "hit3"},
                   {"zoom6", "bg1", "hit4"},   {"zoom9", "bg1", "hit5"},    {"zoom10", "bg1", "hit6"},
                   {"zoom11", "bg1", "hit7"},  {"zoom12", "bg1", "hit8"},   {"zoom13", "bg1", "hit9"},
                   {"zoom16", "bg1", "hit10"}, {"zoom19", "bg1", "hit11"},  {"zoom21", "bg1", "hit12"},
                   {"zoom23", "bg1", "hit13"}, {"zoom33", "bg1", "hit14"},  {"zoom4", "zoom3", "aa3"},
                   {"zoom25", "zoom5", "aa5"}, {"zoom26", "zoom5", "vq"},   {"zoom27", "zoom26", "jl"},
                   {"zoom29", "zoom27", "v1"}, {"zoom30", "zoom27", "v2"},  {"zoom31", "zoom27", "v3"},
                   {"zoom32", "zoom27", "v4"}, {"zoom17", "zoom16", "bb4"}, {"zoom20", "zoom19", "cb"},
                   {"zoom22", "zoom21", "cc"}, {"zoom24", "zoom23", "da"}},
        .moves =
            {
                tapMove(hd(1), "zoom9", "handl1"),
                tapMove(hd(2), "zoom10", "handl2"),
                tapMove(hd(3), "zoom11", "handl3"),
                tapMove(hd(4), "zoom12", "handl4"),
                takeMove(photograph, "zoom33"),
                tapMove(lampOpen, "zoom1", "aa"),
                takeMove(envelope, "zoom1"),
                tapMove(letterboxOpen, "zoom6", "ab"),
                takeMove(viewer, "zoom6"),
                unpackMove(envelope, {"aa1"}, crest),
                readMove(photographSeen, photograph, "aq"),
                readMove(viewerExamined, viewer, "ab1"),
                useMove(crestFitted, "zoom4", crest, "hitstobj1"),
                {"sort the picture's tiles", pictureSolved, sortPicture},
                takeMove(bureauKey, "zoom3"),
                useMove(bureauOpen, "zoom25", bureauKey, "hitstobj2"),
                useMove(use(7), "zoom26", handles, "hitstobj7"),
                useMove(use(8), "zoom26", handles, "hitstobj8"),
                useMove(use(9), "zoom26", handles, "hitstobj9"),
                useMove(use(10), "zoom26", handles, "hitstobj10"),
                knobMove(1, "zoom29", 4),
                knobMove(2, "zoom30", 3),
                knobMove(3, "zoom31", 2),
                knobMove(4, "zoom32", 6),
                takeMove(seal, "zoom26"),
                useMove(sealFitted, "zoom13", seal, "hitstobj3"),
                takeMove(casket, "zoom13"),
                unpackMove(casket, {"b5"}, note),
                readMove(noteRead, note, "bb1"),
                dialMove(clockDrawerOpen, "zoom17", "drawsol1.g", {7, 5, 9, 3}),
                takeMove(doll, "zoom16"),
                unpackMove(doll, {"c1", "c2", "c3"}, disc),
                useMove(discFitted, "zoom19", disc, "hitstobj4"),
                lookMove(regattaSeen, "zoom20"),
                dialMove(chestOpen, "zoom22", "boxpuz.g", {2, 10, 4, 8}),
                takeMove(sunKey, "zoom21"),
                takeMove(moonKey, "zoom21"),
                useMove(greatDoorUnlocked, "zoom23", sunKey, "hitstobj5"),
                useMove(never(), "zoom24", moonKey, "hitstobj6"),
            },
        .spent = {{envelope, taken(crest)},
                  {crest, crestFitted},
                  {photograph, pictureSolved},
                  {bureauKey, use(2)},
                  {handles, handlesFitted},
                  {viewer, viewerPutAway},
                  {seal, sealFitted},
                  {casket, taken(note)},
                  {note, clockDrawerOpen},
                  {doll, taken(disc)},
                  {disc, discFitted},
                  {sunKey, greatDoorUnlocked},
                  {moonKey, use(6)}},
        // The crest, the tiles, the fourth handle, three of the knobs, two dial locks and two doors.
        .adverts = 10,
    };
}

}  // namespace harlowmere
