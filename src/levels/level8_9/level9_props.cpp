// The entrance hall's props, in the order in which the player meets them.
#include <numeric>

#include "levels/common/tile_swap.h"
#include "levels/level8_9/level9.h"
#include "levels/level8_9/rotation_knob.h"

namespace harlowmere::level9 {
namespace {

using namespace steps;
using level8_9::animate;
using level8_9::beat;

/// The photograph shows the finished picture. The tiles start in the reverse order.
TileSwap pictureTiles() {
    // The vector gets its 25 elements first, because iota only writes over what is there. It then
    // holds 1 to 25.
    std::vector<int> inOrder(25);
    std::iota(inOrder.begin(), inOrder.end(), 1);
    // Read backwards, inOrder gives 25 down to 1, so only tile 13, in the middle, starts where it
    // belongs. In the finish, pictureSolved is set ahead of the move to zoom3, because picdraw
    // takes its frame there from that flag.
    return {.tiles = "g",
            .start = {inOrder.rbegin(), inOrder.rend()},
            .solution = inOrder,
            .needs = photographSeen,
            .arming = 400ms,
            .onSolved = advert(),
            .finishDelay = 300ms,
            .finish = {set(pictureSolved), retire(photograph), go("zoom3")}};
}

// Socket 3 has area 9 and use(9), by the same 6 + number as handleRow in the use table, which also
// shows this path. The two have to change together.
Prop socket(int number) {
    return {.path = "keydraw.locker.a" + std::to_string(number),
            .liveOn = {"zoom26"},
            .frames = {{1, area(6 + number)}},
            .states = {{use(6 + number), 2}}};
}

/// The jewel over a knob lights once that knob has had its turns.
Prop jewel(int number) {
    // The flag is set in the knob's own close-up, so the jewel takes its lit frame from its states
    // and not from a step in the knob's script.
    return {.path = "keydraw.locker.jewel" + std::to_string(number), .states = {{t(number), 2}}};
}

/// The viewer's dice give the turns.
Prop knob(std::string path, int number, int turns, Script beforeLeaving = advert()) {
    // The flag is set at once and the move waits 600 ms, so zoom27's entry script already finds
    // this knob done. beforeLeaving runs ahead of the move. The fourth knob passes an empty one
    // and so leaves without the advert step.
    const RotationKnob puzzle{
        .knob = "g" + std::to_string(number),
        .turns = turns,
        .needs = viewerExamined,
        .onSolved = {set(t(number)), after(600ms, {std::move(beforeLeaving), go("zoom27")})}};
    // The puzzle can itself be the frame's script, because a RotationKnob is callable with the
    // level and the clip.
    return {.path = std::move(path), .frames = {{1, puzzle}}};
}

/// A button in a panel, which takes the thing examined and its icon on to that frame.
Script opens(const std::string& control, Item item, int number) {
    // The doll chains three of these, from frame 1 to frame 4, and only the last frame offers the
    // disc.
    return button(control, {icon(item, frame(number)), frame(number)});
}

}  // namespace

// A frame's script says what happens on that frame, and states gives the frame that fits the flags
// already set. A script that finishes a stage therefore sets the flag that states tests, as the
// lamp does with lampOpen on frame 2. Where two states can hold at once, as in keydraw.locker and
// door, the later stage stands last, and that order has to be kept.
std::vector<Prop> props() {
    // The puzzles are built ahead of the table because it reads them twice: once as scripts and
    // once for their looks, so the picture and the opened locks show the same values as the
    // puzzles. A dial's value is one more than its digit, so 6, 4, 8 and 2 become 7, 5, 9 and 3.
    const TileSwap tiles = pictureTiles();
    // The note pairs the digits 6, 4, 8 and 2 with the signs over the dials.
    const DialLock drawsol1{.dials = {{"g", {7, 5, 9, 3}}},
                            .needs = noteRead,
                            .sets = clockDrawerOpen,
                            .retires = note,
                            .thenShow = "zoom16"};
    // The sails behind the porthole carry 1, 9, 3 and 7.
    const DialLock boxpuz{
        .dials = {{"g", {2, 10, 4, 8}}}, .needs = regattaSeen, .sets = chestOpen, .thenShow = "zoom21"};

    // Frames with animate() put the blocker up, so a later frame has to lift it. In place1, frames
    // 2 to 5 show for 400 ms each, and after 1.6 seconds frame 6 unblocks and offers the casket.
    // keydraw keeps the blocker through frame 3, which sets bureauOpen and returns to zoom5, and
    // lifts it on frame 4, the one its states give for that flag.
    return {
        {.path = "lamp",
         .liveOn = {"zoom1"},
         .frames = {{1, button("aa", frame(2))}, {2, {set(lampOpen), offer(envelope)}}},
         .states = {{lampOpen, 2}}},
        {.path = "panel1.envelope", .frames = {{1, opens("aa1", envelope, 2)}, {2, offer(crest)}}},
        {.path = "panel6.photograph", .frames = {{1, opens("aq", photograph, 2)}, {2, set(photographSeen)}}},

        {.path = "picdraw",
         .liveOn = {"zoom3"},
         .frames = {{1, link("aa3", "zoom4")}, {2, offer(bureauKey)}},
         .states = {{pictureSolved, 2}}},
        {.path = "picdraw.pic", .liveOn = {"zoom4"}, .frames = {{1, area(1)}}, .states = {{crestFitted, 2}}},
        {.path = "picdraw.pic.picpuz",
         .liveOn = {"zoom4"},
         .frames = {{1, tiles}},
         .looks = {{1, arrange(tiles.tiles, tiles.start)}},
         .hiddenWhen = pictureSolved},

        {.path = "letterbox",
         .liveOn = {"zoom6"},
         .frames = {{1, button("ab", frame(2))}, {2, {set(letterboxOpen), offer(viewer)}}},
         .states = {{letterboxOpen, 2}}},
        {.path = "panel2.viewer", .frames = {{1, button("ab1", frame(2))}, {2, after(beat, frame(1))}}},

        {.path = "keydraw",
         .liveOn = {"zoom5", "zoom25"},
         .frames = {{2, animate()}, {3, {set(bureauOpen), after(beat, go("zoom5"))}}, {4, unblock()}},
         .states = {{bureauOpen, 4}}},
        {.path = "keydraw.locker",
         .liveOn = {"zoom26"},
         .frames = {{2, link("jl", "zoom27")}, {3, offer(seal)}},
         .states = {{handlesFitted, 2}, {knobsTurned, 3}}},
        socket(1),
        socket(2),
        socket(3),
        socket(4),
        jewel(1),
        jewel(2),
        jewel(3),
        jewel(4),
        knob("rotatepuz", 1, 4),
        knob("rotatepuz2", 2, 3),
        knob("rotatepuz3", 3, 2),
        knob("rotatepuz4", 4, 6, /*beforeLeaving=*/{}),

        {.path = "place1",
         .liveOn = {"zoom13"},
         .frames = {{1, area(3)}, {{2, 5}, animate()}, {6, {unblock(), offer(casket)}}},
         .states = {{sealFitted, 6}}},
        {.path = "panel3.casket", .frames = {{1, opens("b5", casket, 2)}, {2, offer(note)}}},
        {.path = "panel4.note", .frames = {{1, opens("bb1", note, 2)}, {2, set(noteRead)}}},

        {.path = "draw2",
         .liveOn = {"zoom16"},
         .frames = {{1, link("bb4", "zoom17")}, {2, offer(doll)}},
         .looks = {{2, arrange("g", drawsol1.dials.front().solution)}},
         .states = {{clockDrawerOpen, 2}}},
        {.path = "draw2.drawsol1", .liveOn = {"zoom17"}, .frames = {{1, drawsol1}}},
        {.path = "panel5.doll",
         .frames = {{1, opens("c1", doll, 2)},
                    {2, opens("c2", doll, 3)},
                    {3, opens("c3", doll, 4)},
                    {4, offer(disc)}}},

        {.path = "plate",
         .liveOn = {"zoom19"},
         .frames = {{1, area(4)}, {{2, 3}, animate()}, {4, {unblock(), link("cb", "zoom20")}}},
         .states = {{discFitted, 4}}},
        {.path = "box",
         .liveOn = {"zoom21"},
         .frames = {{1, link("cc", "zoom22")}, {2, {offer(sunKey), offer(moonKey)}}},
         .looks = {{2, arrange("g", boxpuz.dials.front().solution)}},
         .states = {{chestOpen, 2}}},
        {.path = "box.boxpuz", .liveOn = {"zoom22"}, .frames = {{1, boxpuz}}},

        // The gate leaves the blocker up, and the door lifts it on its way through frame 10 to the end.
        {.path = "door",
         .liveOn = {"zoom23"},
         .frames =
             {{1, area(5)}, {{2, 9}, animate()}, {10, {unblock(), link("da", "zoom24")}}, {15, endLevel()}},
         .states = {{greatDoorUnlocked, 10}, {gateOpen, 15}}},
        {.path = "door.door1",
         .liveOn = {"zoom24"},
         .frames = {{1, area(6)}, {{2, 4}, animate()}, {5, {set(gateOpen), after(beat, go("zoom23"))}}}},
    };
}

}  // namespace harlowmere::level9
