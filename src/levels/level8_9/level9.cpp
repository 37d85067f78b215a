/*
 * Lays out the entrance hall as tables: a view for each close-up, the rows that let an item be
 * used on an area, and the panels in which items are examined. make joins them with the props and
 * the shared rules in a OneRoomLevel. The tables meet only through flags, area numbers and clip
 * names: a use row sets a flag, and the views and props test it. A label or number changed in one
 * table therefore has to change in the others.
 */
#include "levels/level8_9/level9.h"

namespace harlowmere::level9 {
namespace {

using namespace steps;

// Even a close-up reached from another, as zoom4 is from zoom3, names bg1 as its back target.
View closeUp(std::string label, Script onEntry = {}) {
    return {.label = std::move(label), .backtarget = "bg1", .onEntry = std::move(onEntry)};
}

// A knob that has had its turns gets no link, so only the unfinished ones can be entered again.
Script knobButton(int number, const std::string& view) {
    return when(!t(number), link("v" + std::to_string(number), view));
}

// A solved knob leads to zoom27, whose entry script links the knobs still to be turned. After the
// fourth it goes on to zoom26 instead, and that view's own script retires the viewer.
std::vector<View> views() {
    return {
        {.label = "bg1"},
        closeUp("zoom1"),
        closeUp("zoom3"),
        closeUp("zoom4"),
        // The bureau is live on two views, so each of them arms its own control.
        closeUp("zoom5", when(bureauOpen, link("keydraw.vq", "zoom26"), link("keydraw.aa5", "zoom25"))),
        closeUp("zoom6"),
        closeUp("zoom9", offerPiece(1)),
        closeUp("zoom10", offerPiece(2)),
        closeUp("zoom11", offerPiece(3)),
        closeUp("zoom12", offerPiece(4)),
        closeUp("zoom13"),
        closeUp("zoom16"),
        closeUp("zoom17"),
        closeUp("zoom19"),
        closeUp("zoom20", set(regattaSeen)),
        closeUp("zoom21"),
        closeUp("zoom22"),
        closeUp("zoom23"),
        closeUp("zoom24"),
        closeUp("zoom25", when(!bureauOpen, target("keydraw.hitstobj2"))),
        closeUp("zoom26", when(knobsTurned, {set(viewerPutAway), retire(viewer)})),
        closeUp("zoom27", when(knobsTurned, go("zoom26"),
                               {knobButton(1, "zoom29"), knobButton(2, "zoom30"), knobButton(3, "zoom31"),
                                knobButton(4, "zoom32")})),
        closeUp("zoom29"),
        closeUp("zoom30"),
        closeUp("zoom31"),
        closeUp("zoom32"),
        closeUp("zoom33", offer(photograph)),
    };
}

// Socket 1 takes area 7 and use(7), socket 4 takes area 10 and use(10), the range that
// handlesFitted spans. The sockets can be filled in any order, and the locker moves to frame 2
// once all four are.
UseRow handleRow(int socket) {
    return {.item = handles,
            .area = 6 + socket,
            .needs = handlesFound,
            .spends = UseRow::Spends::piece,
            .sets = use(6 + socket),
            .shows = {"keydraw.locker.a" + std::to_string(socket)},
            .then = when(handlesFitted, {frame("keydraw.locker", 2), advert()})};
}

// In each row the area and the flag share a number. Single items have 1 to 6, which is why the
// handles begin at 7.
std::vector<UseRow> usetable() {
    return {
        {.item = crest, .area = 1, .sets = crestFitted, .shows = {"picdraw.pic"}, .advert = true},
        {.item = bureauKey, .area = 2, .sets = use(2), .shows = {"keydraw"}},
        handleRow(1),
        handleRow(2),
        handleRow(3),
        handleRow(4),
        {.item = seal, .area = 3, .sets = sealFitted, .shows = {"place1"}},
        {.item = disc, .area = 4, .sets = discFitted, .shows = {"plate"}},
        {.item = sunKey, .area = 5, .sets = greatDoorUnlocked, .shows = {"door"}, .advert = true},
        {.item = moonKey, .area = 6, .sets = use(6), .shows = {"door.door1"}, .advert = true},
    };
}

// The three that hold a clue stay until its lock retires them.
std::vector<Panel> panels() {
    // An item that holds another is spent when that one is taken. The viewer goes on entry to
    // zoom26, the note with the clock drawer's lock and the photograph with the picture.
    return {
        {.item = envelope, .number = 1, .spentWhen = taken(crest)},
        {.item = viewer, .number = 2, .onOpen = set(viewerExamined)},
        {.item = casket, .number = 3, .spentWhen = taken(note)},
        {.item = note, .number = 4},
        {.item = doll, .number = 5, .spentWhen = taken(disc)},
        {.item = photograph, .number = 6},
    };
}

}  // namespace

// The views left out of bg1array are those to which a link or a go step leads.
std::shared_ptr<Level> make(const LevelContext& context) {
    return std::make_shared<OneRoomLevel>(
        context, level8_9::rules(),
        LevelPlan{
            .number = 9,
            .views = views(),
            .props = props(),
            .panels = panels(),
            .stack = Stack{.item = handles, .spotStem = "handl", .pieceTaken = hd, .countField = "txt1"},
            .ending = {.screen = "scorepage"}},
        RoomPlan{.bg1array = {"zoom1", "zoom3", "zoom5", "zoom6", "zoom9", "zoom10", "zoom11", "zoom12",
                              "zoom13", "zoom16", "zoom19", "zoom21", "zoom23", "zoom33"},
                 .usetable = usetable()});
}

}  // namespace harlowmere::level9
