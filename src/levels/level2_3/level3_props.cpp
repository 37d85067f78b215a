// Level 3's props. Several can be worked from their room as well as from their close-up.
#include "levels/level2_3/level3.h"

namespace harlowmere::level3 {
namespace {

using namespace steps;
using namespace level2_3;

constexpr Duration beat = 300ms;

/// A target that covers part of its room's hotspot. Tapped there without its item, it does as the hotspot
/// would.
Script useOrApproach(const std::string& path, Item item, const Script& script, const std::string& closeUp,
                     BackHandler back) {
    const Script approach = when(!held(item), {go(closeUp), backLeadsTo(back)});
    // Listeners run in order, and this one has to see the hand before the use empties it.
    return {onView(std::string(back.view), button(path, approach)), useOn(path, item, script)};
}

/// The last step of an animation. If the view has changed meanwhile, its copy of the prop keeps up.
Script settle(Flag done, int lastFrame) {
    return after(beat, [=](Level& level, Clip& self) {
        level.showBack(true);
        level.set(done);
        if (Clip* shown = level.find(self.name())) shown->gotoAndStop(lastFrame);
    });
}

std::vector<Prop> panelParts() {
    // The head keeps its slot until the hammer is taken.
    const Script putHeadAway = [](Level& level, Clip&) { level.strip().setOut(hammerHead, true); };
    return {
        {.path = "panel1_mc.pobj1",
         .frames = {{1, useOn("", mintOil, {set(bottleFilled), set(bootTipped), retire(mintOil), frame(2)})},
                    {2, useOn("", nozzle, {set(nozzleFitted), retire(nozzle), frame(3)})},
                    {3, offer(spray)}}},
        {.path = "panel2_mc.stick",
         .frames = {{1, useOn("", hammerHead, {set(headFitted), putHeadAway, letGo(), frame(2)})},
                    {2, offer(hammer)}}},
        {.path = "panel3_mc.book",
         .frames = {{1, buttonOnce("", {set(bookOpen), frame(2)})}, {2, offer(whiteGem)}}},
        {.path = "panel4_mc.pot", .frames = {{1, buttonOnce("", {set(urnOpen), frame(2)})}}},
    };
}

std::vector<Prop> library() {
    // The devices on the regatta's sails: star, bolt, drop, moon.
    const DialLock puzle3{.dials = {{"s", {3, 6, 4, 2}}},
                          .needs = regattaSeen,
                          .armedWhile = !lockerOpen,
                          .sets = lockerOpen,
                          .then = frame(2)};
    // The card's suits by their number: diamond, spade, club, heart.
    const DialLock puzle2{.dials = {{"s", {4, 1, 3, 2}}},
                          .needs = held(card),
                          .sets = cardBoxOpen,
                          .retires = card,
                          .thenShow = "s15"};
    // Unlike `go`, this holds wherever the player has got to.
    const Script escape = [](Level& level, Clip&) { level.gotoAndStop("pg3"); };

    return {
        {.path = "knife",
         .liveOn = {"pg1", "s5"},
         .frames = {{1, onView("s5", buttonOnce("lock", {set(knifeCaseOpen), frame(2)}))}, {2, offer(knife)}},
         .states = {{knifeCaseOpen, 2}}},
        {.path = "ladder",
         .liveOn = {"s11"},
         .frames = {{1, buttonOnce("obj", {set(ladderMoved), frame(2)})}, {2, offer(hollowBook)}},
         .states = {{ladderMoved, 2}}},
        {.path = "spider",
         .liveOn = {"pg1", "s6"},
         .frames = {{1, useOrApproach("spider1", spray, {set(spiderGone), retire(spray), frame(2)}, "s6",
                                      backbutton1)},
                    {2, buttonOnce("stick1", {hideBack(), frame(3)})},
                    {3, settle(webSwept, 4)},
                    {4, button("spihit", go("s26"))}},
         .states = {{spiderGone, 2}, {webSwept, 4}}},
        {.path = "apple_mc",
         .liveOn = {"pg1", "s9"},
         .frames = {{1, onView("s9", buttonOnce("apple", {set(appleMoved), frame(2)}))},
                    {2, useOrApproach("app1", knife, {set(cordCut), retire(knife), hideBack(), frame(3)},
                                      "s9", backbutton1)},
                    {3, nextFrameAfter(beat)},
                    {4, settle(pailDown, 5)},
                    {5, button("applehit", go("s10"))}},
         .states = {{appleMoved, 2}, {pailDown, 5}}},
        {.path = "measure",
         .liveOn = {"s12"},
         .frames = {{1, puzle3}, {2, offer(amberGem)}},
         .states = {{lockerOpen, 2}}},
        container("zoompuz", "s15", cardBoxOpen, redGem),
        {.path = "zoompuz.puzle2", .liveOn = {"s14"}, .frames = {{1, puzle2}}},
        {.path = "door2",
         .liveOn = {"s24"},
         .frames = {{1, useOn("door", doorKey, {set(keyInDoor), retire(doorKey), frame(2)})},
                    {2, buttonOnce("key1", {hideBack(), frame(3)})},
                    {3, settle(doorOpen, 4)},
                    {4, after(beat, escape)}},
         .states = {{keyInDoor, 2}, {doorOpen, 4}}},
    };
}

std::vector<Prop> trophyRoom() {
    // The beasts on the tablet behind the web: fox, hare, owl, fish.
    const DialLock puzle1{
        .dials = {{"s", {1, 3, 2, 4}}}, .needs = tabletSeen, .sets = cabinetOpen, .thenShow = "s8"};

    return {
        {.path = "shooes",
         .liveOn = {"pg2", "s16"},
         .frames = {{1, onView("s16", buttonOnce("shoe", {set(bootTipped), frame(2)}))}, {2, offer(card)}},
         .states = {{bootTipped, 2}}},
        {.path = "self11",
         .liveOn = {"pg2", "s8"},
         .frames = {{1, onView("s8", offerPiece(1))}, {2, {offerPiece(1), offer(violetGem)}}},
         .states = {{cabinetOpen, 2}}},
        {.path = "self11.puzz", .liveOn = {"s7"}, .frames = {{1, puzle1}}},
        {.path = "bgg",
         .liveOn = {"pg2", "s18"},
         .frames = {{1, useOrApproach("box", hammer, {set(crateStruck), retire(hammer), hideBack(), frame(2)},
                                      "s18", backbutton2)},
                    {2, nextFrameAfter(beat)},
                    {3, settle(crateOpen, 4)},
                    {4, offer(windowKey)}},
         .states = {{crateOpen, 4}}},
        {.path = "window",
         .liveOn = {"pg2", "s17"},
         .frames = {{1, useOrApproach("keyhole", windowKey, {retire(windowKey), set(windowOpen), frame(2)},
                                      "s17", backbutton2)},
                    {2, button("wheel", go("s1"))}},
         .states = {{windowOpen, 2}}},
        {.path = "drone",
         .liveOn = {"s22"},
         .frames = {{1, buttonOnce("deer", {set(stagMoved), go("pg2")})}, {2, button("fixed", go("s23"))}},
         .states = {{stagMoved, 2}}},
    };
}

/// It takes no plank until all four have been found, and then one at a time.
std::vector<Prop> footbridge() {
    const Condition allFound = allOf(wd, 1, bridgeGaps);
    const Script laid = when(allOf(ph, plankLaid(1).number, plankLaid(bridgeGaps).number),
                             {set(bridgeMended), frame("/planks", 6)});

    std::vector<Prop> parts{{.path = "planks",
                             .liveOn = {"s1"},
                             .frames = {{6, button("wheeld", go("s2"))}},
                             .states = {{bridgeMended, 6}}}};
    for (int gap = 1; gap <= bridgeGaps; ++gap) {
        const Script lay = {letGo(), spendPiece(), set(plankLaid(gap)), frame(2), laid};
        parts.push_back({.path = "planks.w" + std::to_string(gap),
                         .liveOn = {"s1"},
                         .frames = {{1, when(!plankLaid(gap), useOn("", planks, lay, allFound))}},
                         .states = {{plankLaid(gap), 2}}});
    }
    return parts;
}

/// Each place takes its own gem, and only once the urn's lid has shown which that is.
std::vector<Prop> hexagon() {
    const Script fitted = when(allOf(ph, gemSet(1).number, gemSet(6).number),
                               {set(hexagonOpen), retire(urn), frame("/hecxa", 2)});

    std::vector<Prop> parts{container("hecxa", "s23", hexagonOpen, doorKey)};
    for (int place = 1; const Item gem : hexagonGems) {
        const Script fit = {retire(gem), set(gemSet(place)), frame(2), fitted};
        parts.push_back({.path = "hecxa.d" + std::to_string(place),
                         .liveOn = {"s23"},
                         .frames = {{1, when(!gemSet(place), useOn("", gem, fit, urnOpen))}},
                         .states = {{gemSet(place), 2}}});
        ++place;
    }
    return parts;
}

}  // namespace

std::vector<Prop> props() {
    return joined({panelParts(), library(), trophyRoom(), footbridge(), hexagon()});
}

}  // namespace harlowmere::level3
