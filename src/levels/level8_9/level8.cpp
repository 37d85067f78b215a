/*
 * Describes level 8 as tables of views, item uses, props and panels, which make() hands to a
 * OneRoomLevel. Progress lives in flags: use rows and frame scripts set them, and the props'
 * states choose frames by them. One chain runs from the bench's drawers through the lamp's wires
 * to the lit lanterns, their drawer and the cards. Another runs from the round box through the red
 * box and the crate to the spectacle case, which holds the door's key.
 */
#include "levels/level8_9/level8.h"

#include "levels/common/tile_swap.h"
#include "levels/level8_9/card_match.h"
#include "levels/level8_9/press_order_lock.h"

namespace harlowmere::level8 {
namespace {

using namespace steps;
using level8_9::animate;
using level8_9::beat;

// The screws take use areas 3 to 6, and the cards have area 7, so a fifth screw would need the
// areas renumbered.
constexpr int screws = 4;
constexpr int lanterns = 4;
constexpr Duration lockArming = 400ms;

// Tests a range of the use family from the first screw's number to the last, so the screws' flags
// must be numbered consecutively with no other flag between them.
Condition allScrewsOut() {
    return allOf(use, screwOut(1).number, screwOut(screws).number);
}

std::string screwPath(int screw) {
    return "switchboard.screw" + std::to_string(screw);
}

// The zooms that views() defines but this list leaves out are 6, 13, 16 and 21. Each is reached by
// a link inside another close-up: 6 from the lamp, 13 from the lantern drawer, 16 from the red box
// and 21 from the door.
std::vector<std::string> bg1array() {
    return {"zoom1",  "zoom2",  "zoom4",  "zoom5",  "zoom7",  "zoom8",  "zoom9",
            "zoom10", "zoom11", "zoom12", "zoom14", "zoom15", "zoom17", "zoom20"};
}

std::vector<View> views() {
    // Walks hit1, hit2 and so on until a number isn't found, so a gap in the numbering would leave
    // the later hotspots armed.
    const Script disableHotspots = [](Level& level, Clip&) {
        for (int number = 1; Clip* hotspot = level.find("hit" + std::to_string(number)); ++number)
            hotspot->disarm();
    };
    // The door's dial lock sets doorOpen and then shows bg1, so it is this entry script that ends
    // the level. The hotspots are disarmed first, so that they take no clicks while it ends.
    std::vector<View> all{
        {.label = "bg1", .onEntry = when(doorOpen, {disableHotspots, endLevel()})},
        {.label = "zoom1", .backtarget = "bg1", .onEntry = offer(plate)},
    };
    // The numbers skip 3, 18 and 19. Even the zooms that open from another close-up lead back to
    // bg1.
    for (const int number : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21})
        all.push_back({.label = "zoom" + std::to_string(number), .backtarget = "bg1"});
    return all;
}

// A row's `shows` sends its prop to frame 2, and for most props that starts an animation whose
// last frame lifts the blocker. The areas here must agree with the area() numbers in the props'
// frames.
std::vector<UseRow> usetable() {
    std::vector<UseRow> rows{
        {.item = cloth, .area = 1, .sets = platePolished, .shows = {"panel1.plate", 2}, .advert = true},
        {.item = hexKey, .area = 2, .sets = lampUnbolted, .shows = {"lamp", 2}},
        {.item = cards, .area = 7, .sets = cardsDealt, .shows = {"circlematch", 2}},
        {.item = redKey, .area = 8, .sets = redKeyInLock, .shows = {"red", 2}},
        {.item = crowbar, .area = 9, .sets = crateOpen, .shows = {"brownbox", 2}},
        {.item = doorKey, .area = 10, .sets = doorUnlocked, .shows = {"door", 2}, .advert = true},
    };
    // Behind the cover, the board is lit already if the wires were put right first.
    const Script uncovered = when(lampsLit, frame("switchboard", 6), frame("switchboard", 2));
    // The board's frame is chosen when this script runs, not when the table is built, so it
    // follows the state of the lamps at that moment.
    const Script coverComesOff = after(beat, {uncovered, retire(screwdriver), advert()});
    // One screwdriver serves four rows, so no row spends it. The row that completes allScrewsOut()
    // retires it, whichever screw comes last. Screw 1 uses area 3 and screw 4 area 6.
    for (int screw = 1; screw <= screws; ++screw) {
        rows.push_back({.item = screwdriver,
                        .area = 2 + screw,
                        .spends = UseRow::Spends::nothing,
                        .sets = screwOut(screw),
                        .shows = {screwPath(screw), 2},
                        .then = when(allScrewsOut(), coverComesOff)});
    }
    return rows;
}

/// The lanterns are seen burning in the dark before their light fills the room.
void warmUp(Level& level, Clip& /*self*/) {
    // The clip is made visible at full strength and then fades. This is the last step of the
    // wires' finish, after go("bg1"), so the fade plays in the room and not in the close-up.
    Clip& chill = level.child("chill");
    chill.setVisible(true);
    chill.tween({.time = 2500ms, .alpha = 0});
}

/// From the bench's drawers to the lighting of the lanterns.
std::vector<Prop> powerProps() {
    // The diagram inside the switchboard.
    const TileSwap wires{.tiles = "g",
                         .start = {4, 2, 1, 3},
                         .solution = {2, 3, 4, 1},
                         .needs = wiresBared,
                         .onSolved = advert(),
                         .finishDelay = 300ms,
                         .finish = {set(lampsLit), go("bg1"), &warmUp}};

    // The switchboard's states cover two independent facts and exclude one another: cover off and
    // unlit is frame 2, cover on and lit is 7, cover off and lit is 6. With neither, no state
    // applies. The wire puzzle runs only while the lamps are unlit; afterwards its tiles are laid
    // out as solved.
    std::vector<Prop> props{
        // Two drawers on one rod, each in a close-up of its own. Only the left one has a handle.
        {.path = "table.draw1",
         .liveOn = {"zoom2", "zoom12"},
         .frames = {{1, button("aa", frame(2))},
                    {2, {set(drawersOpen), offer(cloth), offer(screwdriver), offer(hexKey)}}},
         .states = {{drawersOpen, 2}}},
        // The cover keeps its screws until they are all out, in whichever order the wires are put right.
        {.path = "switchboard",
         .liveOn = {"zoom7"},
         .frames = {{2, unblock()}, {6, unblock()}},
         .states = {{allScrewsOut() && !lampsLit, 2},
                    {!allScrewsOut() && lampsLit, 7},
                    {allScrewsOut() && lampsLit, 6}}},
        {.path = "lamp",
         .liveOn = {"zoom5"},
         .frames = {{1, area(2)},
                    {{2, 5}, animate()},
                    {6, {unblock(), button("ab", frame(7))}},
                    {7, {set(wiresBared), link("ab2", "zoom6")}}},
         .states = {{lampUnbolted, 6}, {wiresBared, 7}}},
        {.path = "lamp.wirechangepuz",
         .liveOn = {"zoom6"},
         .frames = {{1, when(!lampsLit, wires)}},
         .looks = {{1, when(lampsLit, arrange("g", wires.solution), arrange("g", wires.start))}}},
        {.path = "lamp.globe", .states = {{lampsLit, 2}}},
        {.path = "walls", .states = {{lampsLit, 2}}},
        {.path = "cold_air", .states = {{lampsLit, 2}}},
    };
    // Using the screwdriver sends a screw to frame 2, and frames 2 to 5 play it out. Frame 6 then
    // lifts the blocker and returns the tool for the next screw. A screw already out is put
    // straight on frame 6.
    for (int screw = 1; screw <= screws; ++screw) {
        props.push_back(
            {.path = screwPath(screw),
             .liveOn = {"zoom7"},
             .frames = {{1, area(2 + screw)}, {{2, 5}, animate()}, {6, {unblock(), returnTool(screwdriver)}}},
             .states = {{screwOut(screw), 6}}});
    }
    for (int lantern = 1; lantern <= lanterns; ++lantern)
        props.push_back({.path = "pulp" + std::to_string(lantern), .states = {{lampsLit, 3}}});
    return props;
}

/// From the lit lanterns to the door's combination.
std::vector<Prop> cardProps() {
    // The signs in the four numbered lanterns.
    const DialLock coldrawsol{.dials = {{"g", {2, 3, 4, 5}}},
                              .needs = lampsLit,
                              .arming = lockArming,
                              .sets = lanternDrawerOpen,
                              .thenShow = "zoom12"};
    // The parentheses matter: they make three entries of faceUp, whereas braces would make a list
    // of just two numbers. The length must equal the number of cards in a row.
    const std::vector<int> row(3, CardMatch::faceUp);
    // Used both when the match is solved and when a solved one is shown again, so the two can't
    // look different.
    const Script showMatched = {arrange("s", row), arrange("ss", row), frame("round1", 2)};
    const CardMatch puzzlematch{.onSolved = {advert(), set(cardsMatched), showMatched}};

    // The open drawer shows its signs from the lock's own solution, so a changed combination
    // changes the picture with it.
    return {
        {.path = "table.coldraw",
         .liveOn = {"zoom12"},
         .frames = {{1, link("ac", "zoom13")}, {2, offer(cards)}},
         .looks = {{2, arrange("g", coldrawsol.dials.front().solution)}},
         .states = {{lanternDrawerOpen, 2}}},
        {.path = "table.coldraw.coldrawsol", .liveOn = {"zoom13"}, .frames = {{1, coldrawsol}}},
        {.path = "circlematch", .liveOn = {"zoom14"}, .frames = {{1, area(7)}}, .states = {{cardsDealt, 2}}},
        {.path = "circlematch.a",
         .liveOn = {"zoom14"},
         .frames = {{1, when(!cardsMatched, puzzlematch)}},
         .looks = {{1, when(cardsMatched, showMatched)}}},
    };
}

/// From the round box to the door's key, and out.
std::vector<Prop> keyProps() {
    // The card in the bench's left drawer, which the polished plate repeats.
    const PressOrderLock circlelockpuz{
        .order = {5, 4, 3, 2, 1, 6},
        .remembers = orderPressed,
        .needs = drawersOpen,
        .opens = {set(roundBoxOpen), when(taken(plate), {set(plateSpent), retire(plate)}),
                  frame("/round1", 2)}};
    // The signs behind the card box's shutter.
    const DialLock doorsol{
        .dials = {{"g", {2, 3, 1, 4}}}, .arming = lockArming, .sets = doorOpen, .thenShow = "bg1"};

    // The red lock's last frame sets redBoxOpen before it goes to zoom15. There the state puts the
    // box on frame 6, whose script takes the blocker down; without the flag the box would stay
    // shut behind it. Where two of a prop's flags can hold together, as doorUnlocked and doorOpen
    // do, the states are listed from the earlier stage to the later.
    return {
        container("round1", "zoom4", roundBoxOpen, redKey),
        {.path = "round1.circlelockpuz", .liveOn = {"zoom4"}, .frames = {{1, circlelockpuz}}},
        // The lock leaves the blocker up for the box to take down, on the next view.
        {.path = "red",
         .liveOn = {"zoom16"},
         .frames = {{1, area(8)}, {{2, 4}, animate()}, {5, {set(redBoxOpen), after(beat, go("zoom15"))}}},
         .states = {{redKeyInLock, 5}}},
        {.path = "redbox",
         .liveOn = {"zoom15"},
         .frames = {{1, link("ba", "zoom16")}, {6, {unblock(), offer(crowbar)}}},
         .states = {{redBoxOpen, 6}}},
        {.path = "brownbox",
         .liveOn = {"zoom17"},
         .frames = {{1, area(9)}, {{2, 5}, animate()}, {6, {unblock(), offer(spectacleCase)}}},
         .states = {{crateOpen, 6}}},
        {.path = "door",
         .liveOn = {"zoom20"},
         .frames = {{1, area(10)}, {2, animate()}, {3, {unblock(), link("fh", "zoom21")}}},
         .states = {{doorUnlocked, 3}, {doorOpen, 4}}},
        {.path = "door.doorsol", .liveOn = {"zoom21"}, .frames = {{1, doorsol}}},
    };
}

// Once the plate is polished and the case is open, their icons change frame as well, so the strip
// matches what the panel shows.
std::vector<Prop> panelProps() {
    return {
        {.path = "panel1.plate",
         .frames = {{1, area(1)}, {2, animate()}, {3, {unblock(), icon(plate, frame(3))}}}},
        {.path = "panel2.case",
         .frames = {{1, button("fa", frame(2))}, {2, {icon(spectacleCase, frame(2)), offer(doorKey)}}}},
    };
}

// The plate can be spent in two ways: by the round box opening, or by closing its panel once the
// screwdriver is taken. The screwdriver lies in the bench's drawer, so having it means that the
// card with the same order has been within reach. The case is spent as soon as its key is taken.
std::vector<Panel> panels() {
    return {
        {.item = plate,
         .number = 1,
         .onClose = when(taken(screwdriver), set(plateSpent)),
         .spentWhen = plateSpent},
        {.item = spectacleCase, .number = 2, .spentWhen = taken(doorKey)},
    };
}

}  // namespace

// The props are built in four groups that follow the course of play and joined into the one list
// that the plan takes. A new group has to be added here to exist in the level.
std::shared_ptr<Level> make(const LevelContext& context) {
    return std::make_shared<OneRoomLevel>(
        context, level8_9::rules(),
        LevelPlan{.number = 8,
                  .views = views(),
                  .props = joined({panelProps(), powerProps(), cardProps(), keyProps()}),
                  .panels = panels(),
                  .ending = {.myb = 4}},
        RoomPlan{.bg1array = bg1array(), .usetable = usetable()});
}

}  // namespace harlowmere::level8
