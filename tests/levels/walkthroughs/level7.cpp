/*
 * Scripts a complete play of level 7, where much of the work happens inside the panels of carried
 * items. Small builders turn a flag, a container and a control into a move that opens the panel
 * and then acts in it, so the list below stays one line to a step. The longest chain runs from the
 * parcel through the tin, the copper key, the crowbar and the seed case to the card, whose code
 * opens the cupboard with the star knob. Three knobs and three cups then meet in zoom1 before the
 * door key can be fetched.
 */
#include "levels/level4_7/level7.h"

#include "support/player.h"

namespace harlowmere {
namespace {

using namespace level7;

/// Uses the tool on an area of the container's panel.
Move openWith(Flag done, Item container, Item tool, const std::string& area) {
    // A move is a name, the flag that marks it done and the action. The action runs after this
    // function has returned, so it captures by value; that also copies the string behind the area
    // reference, which a capture by reference would leave dangling.
    return {"use " + std::to_string(tool.number) + " on " + area, done, [=](Player& player) {
                // The panel is opened in every such move, so none of them relies on the one before
                // having left it open.
                player.examine(container);
                player.use(tool, area);
            }};
}

/// Taps a control in the container's panel.
Move tapIn(Flag done, Item container, const std::string& control) {
    // Captures by value for the same reason as openWith. The flag is passed in because a tap can
    // mean different things: a wrapping removed, a tray lifted out, a sack opened or an item
    // taken.
    return {"tap " + control, done, [=](Player& player) {
                player.examine(container);
                player.tap(control);
            }};
}

// Taking something out of a container is a tap on the clip named after the item's number, so an
// item numbered 12 is tapped as thing12. The flag is taken(item), which means the move counts as
// done only when the item is really in hand.
Move takeFrom(Item container, Item item) {
    return tapIn(taken(item), container, "thing" + std::to_string(item.number));
}

// Two groups of dials belong to this lock, three values in the first and two in the second, so a
// single dialMove can't describe it. Both are set in one visit to zoom10, and seedCupboardOpen
// stands for the two together.
void dialSeedLock(Player& player) {
    player.visit("zoom10");
    player.dial("sol3.r", {9, 9, 9});
    player.dial("sol3.a", {2, 14});
}

}  // namespace

// The order carries the dependencies. The five wrappings come off before the tin is taken, the
// case is unscrewed before its five trays are lifted, and the stove is lit before the kettle and
// the ice go on. Tools are spent by the flag of their single use, containers by the taking of what
// they held: the parcel goes with taken(tin), and the tin in turn with taken(copperKey).
Walkthrough level7Walkthrough() {
    // The 9 adverts are 4 locks and 5 uses of items. The locks are the bench, the pedestal and the
    // tea cupboard, which are dialMove entries, and the seed cupboard, which has its own function.
    return {
        .level = 7,
        .routes = {{"zoom1", "bg1", "hit1"},    {"zoom2", "bg1", "hit2"},     {"zoom3", "bg1", "hit3"},
                   {"zoom4", "bg1", "hit4"},    {"zoom5", "bg1", "hit5"},     {"zoom6", "bg1", "hit6"},
                   {"zoom7", "bg1", "hit7"},    {"zoom8", "bg1", "hit8"},     {"zoom9", "bg1", "hit9"},
                   {"zoom10", "zoom9", "zss1"}, {"zoom11", "bg1", "hit10"},   {"zoom12", "zoom11", "zss2"},
                   {"zoom13", "bg1", "hit11"},  {"zoom14", "bg1", "hit12"},   {"zoom15", "zoom14", "zss3"},
                   {"zoom16", "bg1", "hit13"},  {"zoom17", "zoom16", "zss4"}, {"zoom18", "bg1", "hit14"},
                   {"zoom19", "bg1", "hit15"},  {"zoom20", "bg1", "hit16"},   {"zoom21", "zoom20", "zss5"}},
        .moves =
            {
                tapMove(cageUncovered, "zoom6", "ohit"),
                dialMove(benchOpen, "zoom15", "sol2.n", {2, 1, 3}),
                takeMove(kettle, "zoom14"),
                tapMove(lampLit, "zoom13", "gh"),
                dialMove(pedestalOpen, "zoom17", "sol4.c", {1, 3, 2}),
                takeMove(leafToken, "zoom16"),

                takeMove(tinOpener, "zoom5"),
                takeMove(screwdriver, "zoom5"),
                takeMove(parcel, "zoom3"),
                tapIn(wrappingOff(1), parcel, "ok1"),
                tapIn(wrappingOff(2), parcel, "ok2"),
                tapIn(wrappingOff(3), parcel, "ok3"),
                tapIn(wrappingOff(4), parcel, "ok4"),
                tapIn(wrappingOff(5), parcel, "ok5"),
                takeFrom(parcel, tin),
                openWith(tinOpen, tin, tinOpener, "hitstobj10"),
                takeFrom(tin, copperKey),
                useMove(copperLockerOpen, "zoom18", copperKey, "hitstobj4"),
                takeMove(crowbar, "zoom18"),
                useMove(crateOpen, "zoom3", crowbar, "hitstobj1"),
                takeMove(seedCase, "zoom3"),
                openWith(caseUnscrewed, seedCase, screwdriver, "hitstobj9"),
                tapIn(trayOut(1), seedCase, "hk1"),
                tapIn(trayOut(2), seedCase, "hk2"),
                tapIn(trayOut(3), seedCase, "hk3"),
                tapIn(trayOut(4), seedCase, "hk4"),
                tapIn(trayOut(5), seedCase, "hk5"),
                takeFrom(seedCase, card),
                {"zoom10: dial the card's code", seedCupboardOpen, dialSeedLock},
                takeMove(starKnob, "zoom9"),

                takeMove(iceCube, "zoom2"),
                tapMove(stoveLit, "zoom8", "cl"),
                useMove(kettleOn, "zoom8", kettle, "hitstobj2"),
                useMove(iceMelted, "zoom8", iceCube, "hitstobj3"),
                takeMove(frostKey, "zoom8"),
                useMove(frostLockerOpen, "zoom19", frostKey, "hitstobj6"),
                takeMove(moonKnob, "zoom19"),
                useMove(leafLockerOpen, "zoom18", leafToken, "hitstobj5"),
                takeMove(heartKnob, "zoom18"),

                takeMove(jar, "zoom2"),
                takeMove(corkscrew, "zoom4"),
                openWith(jarUncorked, jar, corkscrew, "hitstobj8"),
                takeFrom(jar, blueCup),
                takeMove(sack, "zoom7"),
                tapIn(sackOpen, sack, "hk"),
                takeFrom(sack, pinkCup),
                takeMove(orangeCup, "zoom9"),

                useMove(orangeCupSet, "zoom1", orangeCup, "hitstobj14"),
                useMove(blueCupSet, "zoom1", blueCup, "hitstobj15"),
                useMove(pinkCupSet, "zoom1", pinkCup, "hitstobj16"),
                useMove(heartFitted, "zoom1", heartKnob, "hitstobj11"),
                useMove(starFitted, "zoom1", starKnob, "hitstobj12"),
                useMove(moonFitted, "zoom1", moonKnob, "hitstobj13"),
                tapMove(heartCompartmentOpen, "zoom1", "pr3"),
                tapMove(starCompartmentOpen, "zoom1", "pr2"),
                tapMove(moonCompartmentOpen, "zoom1", "pr1"),
                dialMove(teaCupboardOpen, "zoom12", "sol1.s", {8, 7, 11}),
                takeMove(doorKey, "zoom11"),
                useMove(never(), "zoom21", doorKey, "hitstobj7"),
            },
        .spent = {{jar, taken(blueCup)},         {sack, taken(pinkCup)},      {seedCase, taken(card)},
                  {tin, taken(copperKey)},       {card, seedCupboardOpen},    {kettle, kettleOn},
                  {iceCube, iceMelted},          {crowbar, crateOpen},        {tinOpener, tinOpen},
                  {corkscrew, jarUncorked},      {leafToken, leafLockerOpen}, {moonKnob, moonFitted},
                  {starKnob, starFitted},        {heartKnob, heartFitted},    {pinkCup, pinkCupSet},
                  {orangeCup, orangeCupSet},     {blueCup, blueCupSet},       {frostKey, frostLockerOpen},
                  {copperKey, copperLockerOpen}, {parcel, taken(tin)},        {screwdriver, caseUnscrewed},
                  {doorKey, doorUnlocked}},
        // The four locks, and the uses of the crowbar, the ice, the copper key, the token and the door key.
        .adverts = 9,
    };
}

}  // namespace harlowmere
