/*
 * Describes a one-room level as tables that OneRoomLevel runs. A view or a prop's frame offers an
 * item or arms a numbered area; the row of usetable with the same area number names the item that
 * works there, the flag it sets and the clip it changes. The frame that clip reaches often offers
 * the next item, and the flag puts the prop back on its finished frame later. An area number
 * therefore has to match between usetable and the views or props.
 */
#include "levels/level4_7/level4.h"

#include "levels/level4_7/piece_puzzle.h"

namespace harlowmere::level4 {
namespace {

using namespace steps;

std::vector<View> views() {
    // Three views only record that a clue was seen: solution3 stays shut until zoom2, zoom5 and
    // zoom11 have all been visited, even if its code is known. In zoom15 the area is armed only
    // while the pieces are still in the bag; afterwards its spot is hidden on each entry, as the
    // row for area 10 hides it at the moment of use.
    return {
        {.label = "bg1"},
        {.label = "zoom1", .backtarget = "bg1", .onEntry = link("zss7", "zoom18", safeOpen)},
        {.label = "zoom2", .backtarget = "bg1", .onEntry = set(sackSignsSeen)},
        {.label = "zoom3", .backtarget = "bg1", .onEntry = offer(dye)},
        {.label = "zoom5", .backtarget = "bg1", .onEntry = {offer(hotWater), set(copperSignSeen)}},
        {.label = "zoom6",
         .backtarget = "bg1",
         .onEntry = {link("zss1", "zoom7", leftCupboardOpen), link("zss2", "zoom8", rightCupboardOpen)}},
        {.label = "zoom7", .backtarget = "zoom6"},
        {.label = "zoom8", .backtarget = "zoom6"},
        {.label = "zoom9", .backtarget = "bg1"},
        {.label = "zoom10", .backtarget = "bg1"},
        {.label = "zoom11", .backtarget = "bg1", .onEntry = {link("zss6", "zoom12"), set(ovenSignSeen)}},
        {.label = "zoom12", .backtarget = "zoom11", .onEntry = area(5)},
        {.label = "zoom13", .backtarget = "bg1", .onEntry = offer(candle)},
        {.label = "zoom14", .backtarget = "bg1"},
        {.label = "zoom15",
         .backtarget = "bg1",
         .onEntry = when(piecesTippedOut, hide("hitstobj10"), area(10))},
        {.label = "zoom16", .backtarget = "bg1", .onEntry = link("zss8", "zoom17", doorUnlocked)},
        {.label = "zoom17", .backtarget = "zoom16", .onEntry = area(7)},
        {.label = "zoom18", .backtarget = "zoom1"},
    };
}

// `shows` names a clip and the frame where its change begins, not always where it ends. The sharp
// knife sends "bread" to frame 2; after 300 ms the prop moves to 3, which offers the ice box
// handle, and loafCut brings it straight to 3 on later visits. The two rows with `then` hide their
// spot themselves, since no change of frame replaces it.
std::vector<UseRow> usetable() {
    return {
        {.item = dye, .area = 1, .sets = waterDyed, .shows = {"water", 3}, .advert = true},
        {.item = candle, .area = 5, .sets = lanternLit, .shows = {"box2.bo", 2}},
        {.item = whetstone, .area = 8, .sets = knifeGround, .shows = {"panel3_mc", 2}},
        {.item = sharpKnife, .area = 2, .sets = loafCut, .shows = {"bread", 2}},
        {.item = iceBoxHandle, .area = 3, .sets = iceBoxOpen, .shows = {"fridge", 2}},
        {.item = hotWater,
         .area = 9,
         .sets = mouldThawed,
         .then = {hide("panel4_mc.hitstobj9"), play("panel4_mc.waterbat", 2)}},
        {.item = iceBlock, .area = 4, .sets = iceMelted, .shows = {"heat", 2}, .advert = true},
        {.item = boxKey, .area = 6, .sets = keyBoxOpen, .shows = {"keybox", 2}},
        {.item = bagOfPieces,
         .area = 10,
         .sets = piecesTippedOut,
         .then = {hide("hitstobj10"), in("puzzz", showPieces)}},
        {.item = doorKey, .area = 7, .sets = doorUnlocked, .shows = {"fdoor", 2}},
    };
}

// A solution holds frame numbers, so each digit goes in with 2 added: 4 8 9 becomes 6, 10, 11, and
// 7 5 6 1 becomes 9, 7, 8, 3. In solution3 this holds for the "r" dials only; the "a" dials show
// signs, and their numbers are frames of that clip.
std::vector<Prop> props() {
    // A digit dial starts on a dash, so frame k shows k - 2. The dyed cloth shows 4 8 9.
    const DialLock solution1{
        .dials = {{"s", {6, 10, 11}}}, .needs = waterDyed, .sets = leftCupboardOpen, .thenShow = "zoom6"};
    // The lantern throws 7 5 6 1.
    const DialLock solution2{
        .dials = {{"n", {9, 7, 8, 3}}}, .needs = lanternLit, .sets = rightCupboardOpen, .thenShow = "zoom6"};
    // The finished picture shows 8 9 2 3, and the three plaques crown, anchor, leaf and bell.
    const DialLock solution3{
        .dials = {{"r", {10, 11, 4, 5}}, {.stem = "a", .solution = {17, 3, 2, 18}, .silent = true}},
        .needs = pictureFinished && sackSignsSeen && copperSignSeen && ovenSignSeen,
        .sets = safeOpen,
        .thenShow = "zoom1"};

    // Frames that only wait, such as frame 2 of the fridge, have no entry in `states`, so a return
    // to the view lands on the finished frame. Where several flags can hold at once, as with the
    // water, the later stage is listed last. The door ends the level in two steps: "fdoor" at
    // frame 2 goes to zoom16 after 300 ms, and there doorUnlocked puts "do2" on frame 3, which
    // calls endLevel.
    return {
        {.path = "water",
         .liveOn = {"zoom3"},
         .frames = {{1, button("op", {set(lidOff), frame(2)})}, {2, area(1)}, {3, nextFrameAfter(300ms)}},
         .states = {{lidOff, 2}, {waterDyed, 4}}},
        {.path = "solution1", .frames = {{1, solution1}}},
        container("cup.cu1", "zoom6", leftCupboardOpen, rustyKnife),

        {.path = "box2.bo", .states = {{lanternLit, 3}}},
        {.path = "solution2", .frames = {{1, solution2}}},
        container("cup.cu2", "zoom6", rightCupboardOpen, whetstone),

        {.path = "panel3_mc", .frames = {{1, area(8)}, {2, offer(sharpKnife)}}},
        {.path = "bread",
         .liveOn = {"zoom9"},
         .frames = {{1, area(2)}, {2, nextFrameAfter(300ms)}, {3, offer(iceBoxHandle)}},
         .states = {{loafCut, 3}}},
        {.path = "fridge",
         .liveOn = {"zoom10"},
         .frames = {{1, area(3)}, {2, nextFrameAfter(300ms)}, {3, offer(frozenMould)}},
         .states = {{iceBoxOpen, 3}}},

        {.path = "panel4_mc", .frames = {{1, area(9)}}},
        {.path = "panel4_mc.waterbat", .frames = {{7, {stop(), offer(iceBlock)}}}},
        {.path = "heat",
         .liveOn = {"zoom11"},
         .frames = {{1, area(4)}, {2, nextFrameAfter(200ms)}, {3, offer(tin)}},
         .states = {{iceMelted, 3}}},
        {.path = "panel1_mc.tin",
         .frames = {{1, button("battell", {set(tinOpen), frame(2)})},
                    {2, nextFrameAfter(200ms)},
                    {3, offer(boxKey)}}},

        {.path = "keybox",
         .liveOn = {"zoom14"},
         .frames = {{1, area(6)},
                    {2, nextFrameAfter(300ms)},
                    {3, {link("zss3", "zoom15"), offer(biscuitTin)}}},
         .states = {{keyBoxOpen, 3}}},
        {.path = "keybox.puz", .looks = {{1, showPiecesFromAfar}}, .states = {{pictureFinished, 2}}},
        {.path = "panel2_mc.tin",
         .frames = {{1, button("battel1l", {set(biscuitTinOpen), frame(2)})}, {2, offer(bagOfPieces)}}},
        {.path = "puzzz", .frames = {{1, piecePuzzle}}, .states = {{pictureFinished, 2}}},

        {.path = "solution3", .frames = {{1, solution3}}},
        container("cup2", "zoom1", safeOpen, doorKey),
        {.path = "fdoor", .frames = {{2, after(300ms, go("zoom16"))}}},
        {.path = "do2", .liveOn = {"zoom16"}, .frames = {{3, endLevel()}}, .states = {{doorUnlocked, 3}}},
    };
}

std::vector<Panel> panels() {
    // The icon frames repeat where the clips inside the panels come to rest: the tin ends on frame
    // 3, the biscuit tin on 2, and the hot water's animation stops at 7. If one of those end
    // frames moves, its icon frame has to move too. Opening or changing an item does not spend it;
    // taking what it yields does.
    return {
        {.item = tin,
         .number = 1,
         .onClose = when(tinOpen, icon(tin, frame("obj1", 3))),
         .spentWhen = taken(boxKey)},
        {.item = biscuitTin,
         .number = 2,
         .onClose = when(biscuitTinOpen, icon(biscuitTin, frame("obj2", 2))),
         .spentWhen = taken(bagOfPieces)},
        {.item = rustyKnife,
         .number = 3,
         .onClose = when(knifeGround, icon(rustyKnife, frame(2))),
         .spentWhen = taken(sharpKnife)},
        {.item = frozenMould,
         .number = 4,
         .onClose = when(mouldThawed, icon(frozenMould, frame("obj5", 7))),
         .spentWhen = taken(iceBlock)},
    };
}

}  // namespace

std::shared_ptr<Level> make(const LevelContext& context) {
    // bg1array leaves out the six views that are entered through a link: zoom7, zoom8, zoom12,
    // zoom15, zoom17 and zoom18. zoom15 is the odd one, as its back target is bg1 although the way
    // in is the opened key box in zoom14.
    return std::make_shared<OneRoomLevel>(
        context, level4_7::rules(),
        LevelPlan{.number = 4, .views = views(), .props = props(), .panels = panels(), .ending = {.myb = 2}},
        RoomPlan{.bg1array = {"zoom1", "zoom2", "zoom3", "zoom5", "zoom6", "zoom9", "zoom10", "zoom11",
                              "zoom13", "zoom14", "zoom16"},
                 .usetable = usetable()});
}

}  // namespace harlowmere::level4
