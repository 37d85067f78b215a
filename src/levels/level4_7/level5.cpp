/*
 * Builds the schoolroom as tables of views, item uses, props and panels, and hands them to a
 * OneRoomLevel. The tables meet through flags, items, view labels and clip paths. A view or prop
 * makes a use area live, a usetable row turns an item used there into a flag and a frame, and a
 * lock or button sets further flags, which open containers with the next items in them. A flag,
 * label or path changed in one table therefore has to be changed in the others that name it.
 */
#include "levels/level4_7/level5.h"

namespace harlowmere::level5 {
namespace {

using namespace steps;
using level4_7::onceAll;

// True once all four shapes are in, in whichever order. The link to zoom19, the block rows of the
// usetable and the container cup7 all ask this one condition, so they change over together.
Condition blocksFitted() {
    return triangleFitted && roundFitted && squareFitted && starFitted;
}

// Shared by the link to zoom23, the medal rows and the container mate.box. One medal alone leaves
// it false, and the elephant stays shut in.
Condition medalsFitted() {
    return goldFitted && silverFitted;
}

// A link's condition is one that the view behind it makes true: zss1 leads to zoom16, where solv2
// sets deskOpen. The link therefore has to work while its condition is false. The link zss7 has no
// condition, as it leads to a slate that nothing on the bookcase locks. The train is offered here
// for bg1 because the prop col, which offers it too, is live on zoom11 alone.
std::vector<View> views() {
    return {
        // The train stands out of its open chest, and can be taken from across the room.
        {.label = "bg1", .onEntry = when(toyChestOpen, in("col", offer(train)))},

        // The six slates, each of which gives an emblem its digit.
        {.label = "zoom1", .backtarget = "bg1", .onEntry = set(cl(1))},
        {.label = "zoom2", .backtarget = "bg1", .onEntry = set(cl(2))},
        {.label = "zoom3", .backtarget = "bg1", .onEntry = set(cl(3))},
        {.label = "zoom4", .backtarget = "bg1", .onEntry = set(cl(4))},
        {.label = "zoom5", .backtarget = "bg1", .onEntry = set(cl(5))},
        {.label = "zoom6", .backtarget = "bg1", .onEntry = set(cl(6))},

        {.label = "zoom7", .backtarget = "bg1", .onEntry = area(1)},
        {.label = "zoom8", .backtarget = "bg1"},
        {.label = "zoom9", .backtarget = "bg1", .onEntry = offer(penknife)},
        {.label = "zoom11", .backtarget = "bg1"},
        {.label = "zoom12", .backtarget = "bg1", .onEntry = in("bo", offer(apple))},
        {.label = "zoom13", .backtarget = "bg1"},
        {.label = "zoom14", .backtarget = "bg1", .onEntry = offer(duster)},

        // The master's desk.
        {.label = "zoom15", .backtarget = "bg1", .onEntry = link("zss1", "zoom16", deskOpen)},
        {.label = "zoom16", .backtarget = "zoom15"},

        // The red cabinet.
        {.label = "zoom17", .backtarget = "bg1", .onEntry = link("zss9", "zoom30", redCabinetOpen)},
        {.label = "zoom30", .backtarget = "zoom17"},

        // The blue cabinet and the doll's house.
        {.label = "zoom18",
         .backtarget = "bg1",
         .onEntry = {link("zss2", "zoom20", blueCabinetOpen), link("zss3", "zoom19", blocksFitted())}},
        {.label = "zoom19", .backtarget = "zoom18", .onEntry = {area(2), area(3), area(4), area(5)}},
        {.label = "zoom20", .backtarget = "zoom18"},

        // The mat, and the box under it.
        {.label = "zoom21", .backtarget = "bg1"},
        {.label = "zoom23", .backtarget = "zoom21", .onEntry = {area(6), area(7)}},

        // The bookcase.
        {.label = "zoom24",
         .backtarget = "bg1",
         .onEntry = {link("zss5", "zoom25", slateDoorOpen), link("zss6", "zoom26", appleDoorOpen),
                     link("zss7", "zoom4"), offer(pan)}},
        {.label = "zoom25", .backtarget = "zoom24"},
        {.label = "zoom26", .backtarget = "zoom24"},

        {.label = "zoom27", .backtarget = "bg1"},

        // The door.
        {.label = "zoom28", .backtarget = "bg1", .onEntry = link("zss8", "zoom29", doorUnlocked)},
        {.label = "zoom29", .backtarget = "zoom28", .onEntry = area(11)},
    };
}

// The close-ups that are reached straight from bg1. zoom4 is left out although its backtarget is
// bg1, because it is entered through zss7 in the bookcase view. The second-step views, such as
// zoom16 and zoom23, are entered by links as well, and listing them here would skip the view in
// between.
std::vector<std::string> bg1array() {
    return {"zoom1",  "zoom2",  "zoom3",  "zoom5",  "zoom6",  "zoom7",  "zoom8",
            "zoom9",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom17",
            "zoom18", "zoom21", "zoom24", "zoom27", "zoom28"};
}

// The shared scripts run after each block or medal and act when the whole set is in. With three
// blocks fitted, the star row sets starFitted, blocksFitted() becomes true and openHouse goes
// ahead. This needs a row's sets to be applied before its then, or the last piece would find the
// set one short. The row for area 10 names a clip inside the apple's panel, so that use happens in
// the panel and not in the room.
std::vector<UseRow> usetable() {
    const Script openHouse = onceAll(blocksFitted(), "zoom18");
    const Script openBox = onceAll(medalsFitted(), "zoom21");
    return {
        {.item = duster, .area = 1, .sets = boardWiped, .shows = {"black", 2}, .advert = true},
        {.item = triangleBlock,
         .area = 2,
         .sets = triangleFitted,
         .shows = {"cup7.sh1", 2},
         .then = openHouse},
        {.item = roundBlock, .area = 3, .sets = roundFitted, .shows = {"cup7.sh2", 2}, .then = openHouse},
        {.item = squareBlock, .area = 4, .sets = squareFitted, .shows = {"cup7.sh3", 2}, .then = openHouse},
        {.item = starBlock, .area = 5, .sets = starFitted, .shows = {"cup7.sh4", 2}, .then = openHouse},
        {.item = goldMedal, .area = 6, .sets = goldFitted, .shows = {"mate.box.s1", 2}, .then = openBox},
        {.item = silverMedal, .area = 7, .sets = silverFitted, .shows = {"mate.box.s2", 2}, .then = openBox},
        {.item = pan, .area = 8, .sets = panOnStove, .shows = {"stw", 2}},
        {.item = wax, .area = 9, .sets = waxMelted, .shows = {"stw", 4}},
        {.item = penknife, .area = 10, .sets = appleCut, .shows = {"panel7_mc.apple", 2}},
        {.item = doorKey, .area = 11, .sets = doorUnlocked, .shows = {"fdoor", 2}, .advert = true},
    };
}

// A digit dial's solution is one above the digit: 9 2 3 is written {10, 3, 4}, and 2 9 is {3, 10}.
// Picture dials take the picture's own position, so acorn, toadstool, toadstool is {1, 3, 3}.
// solv4 has both kinds: {2, 9} for the pictures in a, and {3, 7} for the digits 2 and 6 in b. Each
// lock names in needs the clue that goes with it, so solv5 asks for the sums and for all six
// slates, cl(1) to cl(6).
std::vector<Prop> props() {
    using enum DialLock::Advert;
    // The card: acorn, toadstool, toadstool.
    const DialLock solv1{.dials = {{"s", {1, 3, 3}}},
                         .needs = taken(card),
                         .advert = inStep,
                         .sets = toyChestOpen,
                         .retires = card,
                         .then = frame(2)};
    // The wiped blackboard: 9 2 3.
    const DialLock solv2{
        .dials = {{"c", {10, 3, 4}}}, .needs = boardWiped, .sets = deskOpen, .thenShow = "zoom15"};
    // The tablet in the wax: 2 9.
    const DialLock solv3{.dials = {{"r", {3, 10}}},
                         .needs = waxMelted,
                         .advert = inStep,
                         .sets = redCabinetOpen,
                         .thenShow = "zoom17"};
    // The stained glass: leaf and bird over 2 and 6.
    const DialLock solv4{
        .dials = {{.stem = "a", .solution = {2, 9}, .silent = true}, {.stem = "b", .solution = {3, 7}}},
        .needs = stainedGlassShown,
        .advert = inStep,
        .sets = blueCabinetOpen,
        .thenShow = "zoom18"};
    // The four sums, worked with the six slates: 9 1 5 1.
    const DialLock solv5{.dials = {{"n", {10, 2, 6, 2}}},
                         .needs = sumsShown && allOf(cl, 1, 6),
                         .advert = inStep,
                         .sets = slateDoorOpen,
                         .thenShow = "zoom24"};
    // The pips in the three slices: 2 7 3.
    const DialLock solv6{.dials = {{"m", {3, 8, 4}}},
                         .needs = appleCut,
                         .advert = inStep,
                         .sets = appleDoorOpen,
                         .retires = apple,
                         .thenShow = "zoom24"};
    // Only once, or it would turn the stove back and hide the tablet.
    const Script lightStove = when(panOnStove && !stoveLit, {set(stoveLit), frame("/stw", 3), frame(2)});

    // States stand in order of play, since earlier flags stay set: once the wax has melted, all
    // three of the stove's flags hold and 10 is the frame wanted. An animation has to end on its
    // state's frame. The wax puts stw at 4, and six steps of 200 ms bring it to 10. The door key
    // puts fdoor at 2, and 300 ms later the view changes to zoom28, where doorUnlocked gives frame
    // 3 and with it endLevel(). That is why fdoor is live on both views.
    return {
        {.path = "black",
         .liveOn = {"zoom7"},
         .frames = {{{2, 8}, nextFrameAfter(100ms)}},
         .states = {{boardWiped, 9}}},
        {.path = "cup.solv2", .liveOn = {"zoom16"}, .frames = {{1, solv2}}},
        container("cup", "zoom15", deskOpen, wax),

        {.path = "stw",
         .liveOn = {"zoom27"},
         .frames = {{1, area(8)}, {3, area(9)}, {{4, 9}, nextFrameAfter(200ms)}},
         .states = {{panOnStove, 2}, {stoveLit, 3}, {waxMelted, 10}}},
        {.path = "damper",
         .liveOn = {"zoom27"},
         .frames = {{1, button("but", lightStove)}},
         .states = {{stoveLit, 2}}},
        {.path = "cup2.solv3", .liveOn = {"zoom30"}, .frames = {{1, solv3}}},
        container("cup2", "zoom17", redCabinetOpen, teddy),

        {.path = "win1",
         .liveOn = {"zoom13"},
         .frames = {{1, button("op", {set(stainedGlassShown), frame(2)})}},
         .states = {{stainedGlassShown, 2}}},
        {.path = "cup3.solv4", .liveOn = {"zoom20"}, .frames = {{1, solv4}}},
        container("cup3", "zoom18", blueCabinetOpen, pencilCase),
        {.path = "mate",
         .liveOn = {"zoom21"},
         .frames = {{1, button("oh", {set(matRolled), frame(2)})},
                    {2, link("zss4", "zoom23", medalsFitted())}},
         .states = {{matRolled, 2}}},
        container("mate.box", "zoom21", medalsFitted(), elephant),
        {.path = "mate.box.s1", .states = {{goldFitted, 2}}},
        {.path = "mate.box.s2", .states = {{silverFitted, 2}}},

        {.path = "win",
         .liveOn = {"zoom8"},
         .frames = {{1, button("ophit", {set(sumsShown), frame(2)})}},
         .states = {{sumsShown, 2}}},
        {.path = "cup4.solv5", .liveOn = {"zoom25"}, .frames = {{1, solv5}}},
        container("cup4", "zoom24", slateDoorOpen, boat),

        {.path = "cup5.solv6", .liveOn = {"zoom26"}, .frames = {{1, solv6}}},
        container("cup5", "zoom24", appleDoorOpen, card),
        {.path = "col",
         .liveOn = {"zoom11"},
         .frames = {{1, solv1}, {2, offer(train)}},
         .states = {{toyChestOpen, 2}}},

        container("cup7", "zoom18", blocksFitted(), doorKey),
        {.path = "cup7.sh1", .states = {{triangleFitted, 2}}},
        {.path = "cup7.sh2", .states = {{roundFitted, 2}}},
        {.path = "cup7.sh3", .states = {{squareFitted, 2}}},
        {.path = "cup7.sh4", .states = {{starFitted, 2}}},
        {.path = "fdoor",
         .liveOn = {"zoom28", "zoom29"},
         .frames = {{2, after(300ms, go("zoom28"))}, {3, endLevel()}},
         .states = {{doorUnlocked, 3}}},

        // What the panels hold.
        {.path = "panel1_mc", .frames = {{1, offer(roundBlock)}}},
        {.path = "panel2_mc", .frames = {{1, offer(squareBlock)}}},
        {.path = "panel3_mc", .frames = {{1, offer(starBlock)}}},
        {.path = "panel4_mc", .frames = {{1, offer(triangleBlock)}}},
        {.path = "panel5_mc.case",
         .frames = {{1, button("onn", {set(pencilCaseOpen), frame(2)})},
                    {2, {offer(goldMedal), offer(silverMedal)}}}},
        {.path = "panel7_mc", .frames = {{1, area(10)}}},
        {.path = "panel7_mc.apple", .frames = {{{2, 4}, nextFrameAfter(300ms)}}},
    };
}

// A panel is spent once what it holds has been taken. The card and the apple hold nothing to take
// and so have no spentWhen: solv1 and solv6 retire them.
std::vector<Panel> panels() {
    // Makes the icon match the open case: frame 2, less each medal already taken. With the gold
    // medal gone and the silver one still there, t1 is hidden and t2 stays.
    const Script showWhatIsLeft = {frame("obj5", 2), when(taken(goldMedal), hide("obj5.t1")),
                                   when(taken(silverMedal), hide("obj5.t2"))};
    // The apple's cut runs from frame 2 to frame 5 in three steps of 300 ms. Its panel may be
    // closed sooner, so onClose goes by the flag and sends the icon to 5, whatever frame the panel
    // had reached. The pencil case's icon is left alone until the case has been opened.
    return {
        {.item = teddy, .number = 1, .spentWhen = taken(roundBlock)},
        {.item = train, .number = 2, .spentWhen = taken(squareBlock)},
        {.item = elephant, .number = 3, .spentWhen = taken(starBlock)},
        {.item = boat, .number = 4, .spentWhen = taken(triangleBlock)},
        {.item = pencilCase,
         .number = 5,
         .onClose = when(pencilCaseOpen, icon(pencilCase, showWhatIsLeft)),
         .spentWhen = taken(goldMedal) && taken(silverMedal)},
        {.item = card, .number = 6},
        {.item = apple, .number = 7, .onClose = when(appleCut, icon(apple, frame("obj7", 5)))},
    };
}

}  // namespace

// The tables are passed by member name, and C++ requires such names to keep the order in which the
// struct declares them.
std::shared_ptr<Level> make(const LevelContext& context) {
    return std::make_shared<OneRoomLevel>(
        context, level4_7::rules(),
        LevelPlan{.number = 5, .views = views(), .props = props(), .panels = panels()},
        RoomPlan{.bg1array = bg1array(), .usetable = usetable()});
}

}  // namespace harlowmere::level5
