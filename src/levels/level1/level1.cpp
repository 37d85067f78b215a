/*
 * Builds level 1 as tables that the shared one-room level plays: rules, views, uses of items,
 * props and one panel. The tables meet in the flags. A view's entry or a use row sets one, the row
 * also moves a prop to a frame, and that frame's script can set further flags, offer items or move
 * on. A prop's states turn flags back into a frame, so a lasting change needs both its flag and
 * its state row.
 */
#include "levels/level1/level1.h"

#include "levels/common/dial_lock.h"
#include "levels/common/one_room_level.h"
#include "levels/common/steps.h"
#include "levels/common/tile_swap.h"

namespace harlowmere::level1 {
namespace {

using namespace steps;

// Delayed steps run here even if their prop has left the display, so a script given to after() has
// to check for itself that it still applies, as the fruit drawer's does.
OneRoomRules rules() {
    return {
        .level = {.strip = {.clip = "inventory",
                            .slotStem = "block",
                            .iconStem = "obj",
                            .arrows = ArrowRule::slotsixrule},
                  .panels = {.closeEvent = EventType::press,
                             .blocker = "panel_stop_mc",
                             .in = {.x = 568.8, .y = 341.65},
                             .out = Tween{.x = 568.8, .y = 1123},
                             .retirement = PanelRules::Retirement::atPickUp},
                  .locks = {.advert = false},
                  .spotStem = "object",
                  .controlEvent = EventType::press,
                  .delays = IfRemoved::runAnyway},
        .stickySelection = true,
    };
}

// Every view but bg1 leads back to it. Two entries set flags that gate something elsewhere: page2
// sets tinsSeen, which the cupboard lock on page3 needs, and page5 sets stillLifeSeen, which the
// three fruit rows of the use table need.
std::vector<View> views() {
    return {
        {.label = "bg1", .onEntry = {link("plate_mc", "puzzle1"), link("fbox_mc", "puzzle2")}},
        {.label = "page1",
         .backtarget = "bg1",
         .onEntry = {offer(yellowGem), offer(emptyCan), offer(orange)}},
        {.label = "page2", .backtarget = "bg1", .onEntry = set(tinsSeen)},
        {.label = "page3", .backtarget = "bg1"},
        {.label = "page4", .backtarget = "bg1", .onEntry = offer(banana)},
        {.label = "puzzle1", .backtarget = "bg1"},
        {.label = "puzzle2", .backtarget = "bg1"},
        {.label = "page5", .backtarget = "bg1", .onEntry = {set(stillLifeSeen), offer(matches)}},
        {.label = "page6", .backtarget = "bg1"},
    };
}

// A row's target has to match one that a prop puts up with target(), where an empty path means the
// prop itself, as for zink1_mc and ldoor_mc. The flags h(6) to h(12) reappear in the props'
// states, so renumbering a row means changing it there too.
std::vector<UseRow> usetable() {
    // Shared by the four gem rows, since the gems may come in any order: with h(6), h(7) and h(9)
    // set it does nothing, and the red gem's h(8) then completes the range and brings out the
    // plate's tiles.
    const Script gemFitted = when(allOf(h, 6, 9), {frame("plate_mc", 2), advert()});
    // Works the same way for h(10) to h(12). Frame 2 of ydraw_mc then sets fruitDrawerOpen and
    // offers the green gem.
    const Script fruitPlaced = when(allOf(h, 10, 12), {advert(), frame("ydraw_mc", 2)});
    return {
        {.item = matches, .target = "wesel", .sets = h(1), .shows = {"cooker_mc", 3}, .advert = true},
        {.item = emptyCan, .target = "zink1_mc", .sets = h(2), .shows = {"zink_mc.zink1_mc", 2}},
        {.item = tapHandle, .target = "zink", .sets = h(3), .shows = {"zink_mc.zink1_mc", 3}},
        {.item = smallKey, .target = "fbox1_mc", .sets = h(4), .shows = {"fbox_mc", 2}, .advert = true},
        {.item = fullCan, .target = "pot", .sets = h(5), .shows = {"pot_mc", 2}},
        {.item = yellowGem,
         .target = "py_mc",
         .sets = h(6),
         .shows = {"plate_mc.py_mc", 2},
         .then = gemFitted},
        {.item = blueGem, .target = "pb_mc", .sets = h(7), .shows = {"plate_mc.pb_mc", 2}, .then = gemFitted},
        {.item = redGem, .target = "pr_mc", .sets = h(8), .shows = {"plate_mc.pr_mc", 2}, .then = gemFitted},
        {.item = greenGem,
         .target = "pg_mc",
         .sets = h(9),
         .shows = {"plate_mc.pg_mc", 2},
         .then = gemFitted},
        {.item = banana,
         .target = "ba_mc",
         .needs = stillLifeSeen,
         .sets = h(10),
         .shows = {"ydraw_mc.ba_mc", 2},
         .then = fruitPlaced},
        {.item = apple,
         .target = "ap_mc",
         .needs = stillLifeSeen,
         .sets = h(11),
         .shows = {"ydraw_mc.ap_mc", 2},
         .then = fruitPlaced},
        {.item = orange,
         .target = "or_mc",
         .needs = stillLifeSeen,
         .sets = h(12),
         .shows = {"ydraw_mc.or_mc", 2},
         .then = fruitPlaced},
        {.item = doorKey, .target = "ldoor_mc", .sets = h(13), .shows = {"ldoor_mc", 2}},
    };
}

// The box can be solved in four exchanges: from 6 4 2 5 3 1, exchanging tiles 1 and 6, 2 and 3, 3
// and 5, then 4 and 5 gives 1 2 3 4 5 6. The plate has no start, so its tiles are dealt at random;
// tiles 1 to 4 want remainder 1, which frames 1, 5, 9 and 13 give. plateTilesMatched is set before
// the 200 ms wait, so a player who leaves during it still finds the plate at frame 3 on return.
std::vector<Prop> props() {
    // The marks on the four tins.
    const DialLock cupboardLock{
        .dials = {{"g", {4, 2, 5, 3}}}, .needs = tinsSeen, .sets = cupboardOpen, .then = frame(2)};
    // The pictures that the steam brings out.
    const TileSwap boxTiles{.tiles = "pu.p",
                            .start = {6, 4, 2, 5, 3, 1},
                            .solution = {1, 2, 3, 4, 5, 6},
                            .finishDelay = 100ms,
                            .finish = {set(boxSolved), frame(3)}};
    // Each quarter takes the four tiles of its own gem, in any order.
    const TileSwap plateTiles{.tiles = "e",
                              .solution = {1, 1, 1, 1, 0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3},
                              .kinds = 4,
                              .testDelay = 2ms,
                              .onSolved = set(plateTilesMatched),
                              .finishDelay = 200ms,
                              .finish = frame(3)};
    // A plain button can be pressed again, so the frame is checked: a press on the lit cooker at
    // frame 4 would otherwise send it back to 2.
    const Script openCooker = [](Level&, Clip& cooker) {
        if (cooker.currentFrame() == 1) cooker.gotoAndStop(2);
    };

    // Some frames run on by themselves: the can goes from 4 to 6 in two steps of 500 ms, the pot
    // from 2 to 5 in three of 300 ms. These runs and the cooker's hide the back button at their
    // start, so their last frame has to call showBack(). State rows follow the order in which
    // flags are reached, because earlier ones can stay set: a lit cooker has cookerOpen as well as
    // cookerLit, and belongs on 4. The plate's look lists its own frames, as plateTiles has no
    // start to borrow.
    return {
        {.path = "cooker_mc",
         .liveOn = {"page3"},
         .frames = {{1, button("", openCooker)},
                    {2, {set(cookerOpen), target("wesel")}},
                    {3, {hideBack(), nextFrameAfter(100ms)}},
                    {4, {showBack(), set(cookerLit)}}},
         .states = {{cookerOpen, 2}, {cookerLit, 4}}},
        {.path = "zink_mc.zink1_mc",
         .liveOn = {"page3"},
         .frames = {{1, target("")},
                    {2, {set(canInBasin), target("zink")}},
                    {3, {set(tapMended), buttonOnce("tab_mc", frame(4))}},
                    {4, hideBack()},
                    {{4, 5}, nextFrameAfter(500ms)},
                    {6, {showBack(), set(canFilled), offer(fullCan)}}},
         .states = {{canInBasin, 2}, {tapMended, 3}, {canFilled, 6}}},
        {.path = "zink_mc.cupboard",
         .liveOn = {"page3"},
         .frames = {{1, cupboardLock}, {2, offer(redGem)}},
         .states = {{cupboardOpen, 2}}},

        {.path = "ydraw_mc",
         .liveOn = {"page2"},
         .frames = {{1, after(10ms,
                              when(!fruitDrawerOpen, {target("ba_mc"), target("ap_mc"), target("or_mc")}))},
                    {2, {set(fruitDrawerOpen), offer(greenGem)}}},
         .states = {{fruitDrawerOpen, 2}}},
        {.path = "ydraw_mc.ba_mc", .states = {{h(10), 2}}},
        {.path = "ydraw_mc.ap_mc", .states = {{h(11), 2}}},
        {.path = "ydraw_mc.or_mc", .states = {{h(12), 2}}},
        {.path = "ydraw_mc.draw2_mc",
         .liveOn = {"page2"},
         .frames = {{1, when(!smallDrawerOpen, buttonOnce("", frame(2)))},
                    {2, {set(smallDrawerOpen), offer(tapHandle)}}},
         .states = {{smallDrawerOpen, 2}}},

        {.path = "draw_mc",
         .liveOn = {"page4"},
         .frames = {{1, when(!bookDrawerOpen, buttonOnce("", frame(2)))},
                    {2, {set(bookDrawerOpen), offer(recipeBook)}}},
         .states = {{bookDrawerOpen, 2}}},
        {.path = "panel1.book", .frames = {{1, button("book", frame(2))}, {2, offer(smallKey)}}},

        {.path = "fbox_mc",
         .liveOn = {"puzzle2"},
         .frames = {{1, target("fbox1_mc")},
                    {2, {set(boxUnlocked), boxTiles}},
                    {3, nextFrameAfter(300ms)},
                    {4, offer(blueGem)}},
         .looks = {{2, arrange(boxTiles.tiles, boxTiles.start)}},
         .states = {{boxUnlocked, 2}, {boxSolved, 4}}},

        {.path = "pot_mc",
         .liveOn = {"page6"},
         .frames = {{1, target("pot")},
                    {2, hideBack()},
                    {{2, 4}, nextFrameAfter(300ms)},
                    {5, {set(appleGrown), showBack(), offer(apple)}}},
         .states = {{appleGrown, 5}}},

        {.path = "plate_mc",
         .liveOn = {"puzzle1"},
         .frames = {{1, {target("py_mc"), target("pb_mc"), target("pr_mc"), target("pg_mc")}},
                    {2, {set(plateTilesOut), plateTiles}},
                    {3, {clear(plateTilesOut), set(plateSolved), frame("pdoor_mc", 2)}}},
         .looks = {{2, arrange("e", {2, 5, 3, 4, 9, 7, 6, 8, 11, 12, 1, 10, 16, 14, 15, 13})}},
         .states = {{plateTilesOut, 2}, {plateTilesMatched, 3}}},
        {.path = "plate_mc.py_mc", .states = {{h(6), 2}}},
        {.path = "plate_mc.pb_mc", .states = {{h(7), 2}}},
        {.path = "plate_mc.pr_mc", .states = {{h(8), 2}}},
        {.path = "plate_mc.pg_mc", .states = {{h(9), 2}}},
        container("plate_mc.pdoor_mc", "puzzle1", plateSolved, doorKey),

        {.path = "ldoor_mc",
         .liveOn = {"page6"},
         .frames = {{1, target("")}, {{2, 3}, {hideBack(), nextFrameAfter(500ms)}}, {4, endLevel()}}},
    };
}

// The book is kept until the door key is taken, not just until its small key is. The number has to
// agree with panel1 in the path of the book's prop.
Panel bookPanel() {
    return {.item = recipeBook,
            .number = 1,
            .onClose = iconFollows(recipeBook, "book"),
            .spentWhen = taken(doorKey)};
}

}  // namespace

std::shared_ptr<Level> make(const LevelContext& context) {
    // bg1array leaves out puzzle1 and puzzle2, which bg1 opens through its own links.
    return std::make_shared<OneRoomLevel>(
        context, rules(), LevelPlan{.number = 1, .views = views(), .props = props(), .panels = {bookPanel()}},
        RoomPlan{.bg1array = {"page1", "page2", "page3", "page4", "page5", "page6"}, .usetable = usetable()});
}

}  // namespace harlowmere::level1
