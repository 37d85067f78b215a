// Where each hotspot of level 2 leads. A view arms its own hotspots, so they work however it was reached.
#include <utility>

#include "levels/level2_3/level2_tables.h"

namespace harlowmere::level2 {
namespace {

using namespace steps;
using namespace level2_3;

constexpr BackHandler backbuttons6{.name = "backbuttons6", .view = "s6"};
/// For the close-ups that a prop leads to, rather than a hotspot.
constexpr BackHandler backToBedroom{.name = "backToBedroom", .view = "pg2", .letsGo = false};

Script inDressingRoom(const std::string& hotspot, const std::string& view, const Condition& until = never()) {
    return jump(hotspot, view, backbutton1, until);
}

Script inBedroom(const std::string& hotspot, const std::string& view, const Condition& until = never()) {
    return jump(hotspot, view, backbutton2, until);
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "pg1",
         .onEntry = hotspots({"s13", "s6", "s6", "s7", "s9", "s29", "s31", "s12", "s29"}, backbutton1)},
        // The fan and the trunk; the fan; the trunk's lock.
        {.label = "s6",
         .onEntry = {offerPiece(2), backLeadsTo(backbutton1), jump("hit1s2", "s3", backbuttons6, trunkOpen),
                     jump("hit2s2", "s5", backbuttons6, trunkOpen)}},
        {.label = "s3", .onEntry = set(fanSeen)},
        {.label = "s5"},
        // The dressing table, and its lock.
        {.label = "s13", .onEntry = inDressingRoom("hits13", "s30", drawerOpen)},
        {.label = "s30"},
        // The strongbox, and its wheels.
        {.label = "s12", .onEntry = inDressingRoom("hits12", "s1", strongboxOpen)},
        {.label = "s1"},
        // The shelf, the basket and the umbrella stand.
        {.label = "s7", .onEntry = offer(reel)},
        {.label = "s9"},
        {.label = "s31", .onEntry = offerPiece(5)},
        // The door, and its lock. The shelf above the strongbox is in sight, and its reel sparkles, so it
        // leads to the shelf as well.
        {.label = "s29",
         .onEntry = {offer(ladder), inDressingRoom("hit1s29", "s9"),
                     inDressingRoom("hit2s29", "s28", doorOpen), inDressingRoom("hit3s29", "s12"),
                     inDressingRoom("hit4s29", "s31"), inDressingRoom("hit5s29", "s7")}},
        {.label = "s28"},

        // By the time the cameo is set, the picture and the cupboard have given all they have.
        {.label = "pg2",
         .onEntry = {in("aword", offer(pencil)), inBedroom("hit1", "s8"), inBedroom("hit2", "s20"),
                     inBedroom("hit3", "s19", cameoSet), inBedroom("hit4", "s2", cameoSet),
                     inBedroom("hit5", "s20"), inBedroom("hit6", "s15", cameoSet),
                     inBedroom("hit7", "s16", cameoSet), inBedroom("hit8", "s17"), inBedroom("hit9", "s4"),
                     inBedroom("hit10", "s23"), inBedroom("hit11", "s22"), inBedroom("hit12", "s25"),
                     inBedroom("hit13", "s14"), inBedroom("hit14", "s11"),
                     inBedroom("hit15", "s18", taken(nestOfBoxes))}},
        // The bed; its pulley, mattress, picture and top.
        {.label = "s20",
         .onEntry = {offerPiece(1), backLeadsTo(backToBedroom), inBedroom("hit1s20", "s8"),
                     inBedroom("hit2s20", "s2", cameoSet), inBedroom("hit3s20", "s19", cameoSet),
                     inBedroom("hit4s20", "s15", cameoSet), inBedroom("hit5s20", "s16", cameoSet),
                     inBedroom("hit6s20", "s17"), inBedroom("hit7s20", "s23"), inBedroom("hit8s20", "s22"),
                     inBedroom("hit9s20", "s14"), inBedroom("hit10s20", "s4")}},
        {.label = "s2"},
        {.label = "s18"},
        {.label = "s19"},
        {.label = "s21", .onEntry = backLeadsTo(backToBedroom)},
        // The cupboard's lower door, its lock, and the upper door.
        {.label = "s15", .onEntry = inBedroom("hits15", "s10", lowerDoorOpen)},
        {.label = "s10"},
        {.label = "s16"},
        // The sea chest, and its lock.
        {.label = "s23", .onEntry = inBedroom("hits23", "s24", chestOpen)},
        {.label = "s24"},
        // The alarm clock, the hat, the dog, the window seat, the jar and the vase.
        {.label = "s4"},
        {.label = "s8", .onEntry = offer(hook)},
        {.label = "s11", .onEntry = offerPiece(3)},
        {.label = "s14", .onEntry = offerPiece(4)},
        {.label = "s17", .onEntry = offer(jar)},
        {.label = "s22"},
        // The mat, the floor safe, and its lock.
        {.label = "s25"},
        {.label = "s26", .onEntry = {backLeadsTo(backToBedroom), link("hits26", "s27", floorSafeOpen)}},
        {.label = "s27"},
    };
}

}  // namespace harlowmere::level2
