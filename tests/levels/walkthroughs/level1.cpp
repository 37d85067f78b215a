/*
 * Describes the way through level 1 as data, for a player helper to carry out. Routes name a view,
 * the view it is entered from and the control that leads there; moves pair an action with the
 * condition that shows it is done. The moves are in playing order, because later ones use what
 * earlier ones open or pick up. The spent list ties each item to the condition that uses it up.
 */
#include "levels/level1/level1.h"

#include "support/player.h"

namespace harlowmere {

Walkthrough level1Walkthrough() {
    using namespace level1;
    // Designated initialisers must follow the order in which the struct declares its fields, so
    // these cannot be rearranged freely.
    return {
        .level = 1,
        .routes = {{"page1", "bg1", "hit1"},
                   {"page2", "bg1", "hit2"},
                   {"page3", "bg1", "hit3"},
                   {"page4", "bg1", "hit4"},
                   {"page5", "bg1", "hit5"},
                   {"page6", "bg1", "hit6"},
                   {"puzzle1", "bg1", "plate_mc"},
                   {"puzzle2", "bg1", "fbox_mc"}},
        .moves =
            {
                takeMove(yellowGem, "page1"),
                takeMove(emptyCan, "page1"),
                takeMove(orange, "page1"),
                tapMove(smallDrawerOpen, "page2", "draw2_mc"),
                takeMove(tapHandle, "page2"),
                takeMove(matches, "page5"),
                takeMove(banana, "page4"),
                tapMove(bookDrawerOpen, "page4", "draw_mc"),
                takeMove(recipeBook, "page4"),
                {"open the book", taken(smallKey),
                 [](Player& player) {
                     player.examine(recipeBook);
                     // The tap is left out when the control cannot be reached, so the move goes
                     // straight on to the key in that case.
                     if (player.canReach("book.book")) player.tap("book.book");
                     player.take(smallKey);
                 }},
                dialMove(cupboardOpen, "page3", "cupboard.g", {4, 2, 5, 3}),
                takeMove(redGem, "page3"),
                tapMove(cookerOpen, "page3", "cooker_mc"),
                useMove(cookerLit, "page3", matches, "wesel"),
                useMove(canInBasin, "page3", emptyCan, "zink1_mc"),
                useMove(tapMended, "page3", tapHandle, "zink"),
                tapMove(canFilled, "page3", "tab_mc"),
                takeMove(fullCan, "page3"),
                useMove(boxUnlocked, "puzzle2", smallKey, "fbox1_mc"),
                {"sort the box's pictures", boxSolved,
                 [](Player& player) {
                     // The box is on its own view, and the move before this one unlocks it with
                     // the small key from the book.
                     player.visit("puzzle2");
                     player.swapTiles("pu.p", {1, 2, 3, 4, 5, 6});
                 }},
                takeMove(blueGem, "puzzle2"),
                useMove(appleGrown, "page6", fullCan, "pot"),
                takeMove(apple, "page6"),
                useMove(h(10), "page2", banana, "ba_mc"),
                useMove(h(11), "page2", apple, "ap_mc"),
                useMove(h(12), "page2", orange, "or_mc"),
                takeMove(greenGem, "page2"),
                useMove(h(6), "puzzle1", yellowGem, "py_mc"),
                useMove(h(7), "puzzle1", blueGem, "pb_mc"),
                useMove(h(8), "puzzle1", redGem, "pr_mc"),
                useMove(h(9), "puzzle1", greenGem, "pg_mc"),
                {"sort the plate's tiles", plateSolved,
                 [](Player& player) {
                     // The plate's tiles come after the four gem moves on this same view, and the
                     // door key is taken from here next.
                     player.visit("puzzle1");
                     // The sixteen numbers fall into four groups that step by four, starting at 1,
                     // 4, 2 and 3: the first group is 1, 5, 9, 13. Each number from 1 to 16 must
                     // appear once.
                     player.swapTiles("plate_mc.e", {1, 5, 9, 13, 4, 8, 12, 16, 2, 6, 10, 14, 3, 7, 11, 15});
                 }},
                takeMove(doorKey, "puzzle1"),
                useMove(never(), "page6", doorKey, "ldoor_mc"),
            },
        .spent = {{matches, h(1)},
                  {emptyCan, h(2)},
                  {tapHandle, h(3)},
                  {smallKey, h(4)},
                  {fullCan, h(5)},
                  {yellowGem, h(6)},
                  {blueGem, h(7)},
                  {redGem, h(8)},
                  {greenGem, h(9)},
                  {banana, h(10)},
                  {apple, h(11)},
                  {orange, h(12)},
                  {doorKey, h(13)},
                  {recipeBook, taken(doorKey)}},
        .adverts = 4,
    };
}

}  // namespace harlowmere
