/*
 * Lays out a room of lockers, cupboards and items within items, and joins its views, uses and
 * panels to props() in a OneRoomLevel. Views offer items and make use areas live, a usetable row
 * turns an item used on an area into a flag and a frame, and the flag then changes what the views
 * and panels do. Some items hold others: the parcel gives the tin, the tin gives the copper key,
 * and a panel is spent when its content has been taken.
 */
#include "levels/level4_7/level7.h"

#include "levels/level4_7/level7_props.h"

namespace harlowmere::level7 {
namespace {

using namespace steps;

/// A use area on the view that goes once it has been used.
Script areaUntil(int number, Flag used) {
    // The usetable row hides the area at the moment of use, and this hides it again whenever the
    // view is entered later. The two must therefore name the same area: the copper key's row hides
    // hitstobj4, and zoom18 calls areaUntil(4, copperLockerOpen).
    return when(used, hide("hitstobj" + std::to_string(number)), area(number));
}

// Areas 11 to 13 and 7 are plain, as their usetable rows hide nothing, while 4 to 6 and 14 to 16
// go through areaUntil. The link zss5 leads to zoom21, where area 7 sets doorUnlocked, so it has
// to work while that flag is unset.
std::vector<View> views() {
    return {
        {.label = "bg1"},
        {.label = "zoom1",
         .backtarget = "bg1",
         .onEntry = {area(11), area(12), area(13), areaUntil(14, orangeCupSet), areaUntil(15, blueCupSet),
                     areaUntil(16, pinkCupSet)}},
        {.label = "zoom2", .backtarget = "bg1", .onEntry = {offer(jar), offer(iceCube)}},
        {.label = "zoom3", .backtarget = "bg1", .onEntry = offer(parcel)},
        {.label = "zoom4", .backtarget = "bg1", .onEntry = offer(corkscrew)},
        {.label = "zoom5", .backtarget = "bg1", .onEntry = {offer(tinOpener), offer(screwdriver)}},
        {.label = "zoom6", .backtarget = "bg1"},
        {.label = "zoom7", .backtarget = "bg1", .onEntry = offer(sack)},
        {.label = "zoom8", .backtarget = "bg1"},
        {.label = "zoom9",
         .backtarget = "bg1",
         .onEntry = {offer(orangeCup), link("zss1", "zoom10", seedCupboardOpen)}},
        {.label = "zoom10", .backtarget = "zoom9"},
        {.label = "zoom11", .backtarget = "bg1", .onEntry = link("zss2", "zoom12", teaCupboardOpen)},
        {.label = "zoom12", .backtarget = "zoom11"},
        {.label = "zoom13", .backtarget = "bg1"},
        {.label = "zoom14", .backtarget = "bg1", .onEntry = link("zss3", "zoom15", benchOpen)},
        {.label = "zoom15", .backtarget = "zoom14"},
        {.label = "zoom16", .backtarget = "bg1", .onEntry = link("zss4", "zoom17", pedestalOpen)},
        {.label = "zoom17", .backtarget = "zoom16"},
        {.label = "zoom18",
         .backtarget = "bg1",
         .onEntry = {areaUntil(4, copperLockerOpen), areaUntil(5, leafLockerOpen)}},
        {.label = "zoom19", .backtarget = "bg1", .onEntry = areaUntil(6, frostLockerOpen)},
        {.label = "zoom20",
         .backtarget = "bg1",
         .onEntry = {link("zss5", "zoom21", doorUnlocked), when(doorUnlocked, frame("foor", 3))}},
        {.label = "zoom21", .backtarget = "zoom20", .onEntry = area(7)},
    };
}

/// In the order of play.
std::vector<UseRow> usetable() {
    // Areas are matched by number, not by the place of the row. The tin opener, the screwdriver
    // and the corkscrew work inside another item's panel, so their clips begin with that panel's
    // name. The leaf locker's flag is set at once although its door waits 400 ms, so leaving the
    // view early does not undo the use. Its advert stands inside the delay, after frame(2),
    // because the row's own advert member would not wait for the door.
    return {
        {.item = tinOpener,
         .area = 10,
         .sets = tinOpen,
         .shows = {"panel4_mc.bat2", 2},
         .then = hide("panel4_mc.hitstobj10")},
        {.item = copperKey,
         .area = 4,
         .sets = copperLockerOpen,
         .shows = {"lock.l1", 2},
         .advert = true,
         .then = hide("hitstobj4")},
        {.item = crowbar, .area = 1, .sets = crateOpen, .shows = {"box", 2}, .advert = true},
        {.item = screwdriver,
         .area = 9,
         .sets = caseUnscrewed,
         .shows = {"panel3_mc.bat1", 2},
         .then = hide("panel3_mc.hitstobj9")},

        {.item = kettle, .area = 2, .sets = kettleOn, .shows = {"stw", 3}},
        {.item = iceCube, .area = 3, .sets = iceMelted, .shows = {"stw", 4}, .advert = true},
        {.item = frostKey,
         .area = 6,
         .sets = frostLockerOpen,
         .shows = {"lock1.l3", 2},
         .then = hide("hitstobj6")},
        // The token is seen in its socket before the door opens.
        {.item = leafToken,
         .area = 5,
         .sets = leafLockerOpen,
         .shows = {"lock.l2.sh1", 2},
         .then = {hide("hitstobj5"), in("lock.l2", after(400ms, {frame(2), advert()}))}},

        {.item = heartKnob, .area = 11, .sets = heartFitted, .shows = {"teabox.t1", 2}},
        {.item = starKnob, .area = 12, .sets = starFitted, .shows = {"teabox.t2", 2}},
        {.item = moonKnob, .area = 13, .sets = moonFitted, .shows = {"teabox.t3", 2}},

        // The cups open nothing. They give the order of the tea box's digits.
        {.item = corkscrew,
         .area = 8,
         .sets = jarUncorked,
         .shows = {"panel1_mc.bat", 2},
         .then = hide("panel1_mc.hitstobj8")},
        {.item = orangeCup,
         .area = 14,
         .sets = orangeCupSet,
         .shows = {"teabox.bt3", 2},
         .then = hide("hitstobj14")},
        {.item = blueCup,
         .area = 15,
         .sets = blueCupSet,
         .shows = {"teabox.bt2", 2},
         .then = hide("hitstobj15")},
        {.item = pinkCup,
         .area = 16,
         .sets = pinkCupSet,
         .shows = {"teabox.bt1", 2},
         .then = hide("hitstobj16")},

        {.item = doorKey, .area = 7, .sets = doorUnlocked, .shows = {"fdoor", 2}, .advert = true},
    };
}

/// Sends the picture in the item's icon to the frame of the panel's content.
Script mirror(Item item, const std::string& content) {
    // Both arguments are captured by copy, since the script outlives this call. The frame is read
    // when the script runs, not when the table is built. The content and the icon's picture need
    // matching frames: with the content at frame 4, the picture goes to its own frame 4.
    return [=](Level& level, Clip& panel) {
        level.strip().icon(item).child("obj", item.number).gotoAndStop(panel.child(content).currentFrame());
    };
}

// The order inside onClose matters. If the jar is closed at frame 2 of the uncorking, the first
// step moves bat to 4 and mirror then copies 4; the other way round, the icon would stay at 2. The
// tin does the same with frame 3. The sack, the seed case and the parcel have no such step, so
// their icons take the frame the panel shows as it closes.
std::vector<Panel> panels() {
    // A panel that is closed in mid-animation skips to the end, so that its icon never shows a step.
    return {
        {.item = jar,
         .number = 1,
         .onClose = {when(jarUncorked, frame("bat", 4)), mirror(jar, "bat")},
         .spentWhen = taken(blueCup)},
        {.item = sack, .number = 2, .onClose = mirror(sack, "flourbtn"), .spentWhen = taken(pinkCup)},
        {.item = seedCase, .number = 3, .onClose = mirror(seedCase, "bat1"), .spentWhen = taken(card)},
        {.item = tin,
         .number = 4,
         .onClose = {when(tinOpen, frame("bat2", 3)), mirror(tin, "bat2")},
         .spentWhen = taken(copperKey)},
        {.item = card, .number = 5},
        {.item = parcel, .number = 6, .onClose = mirror(parcel, "parcel"), .spentWhen = taken(tin)},
    };
}

}  // namespace

// bg1array holds the views that back out to bg1. zoom10, zoom12, zoom15, zoom17 and zoom21 are not
// in it, as each is entered by a link from the view it backs out to.
std::shared_ptr<Level> make(const LevelContext& context) {
    return std::make_shared<OneRoomLevel>(
        context, level4_7::rules(),
        LevelPlan{.number = 7, .views = views(), .props = props(), .panels = panels()},
        RoomPlan{.bg1array = {"zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9",
                              "zoom11", "zoom13", "zoom14", "zoom16", "zoom18", "zoom19", "zoom20"},
                 .usetable = usetable()});
}

}  // namespace harlowmere::level7
