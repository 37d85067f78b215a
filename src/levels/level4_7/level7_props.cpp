#include "levels/level4_7/level7_props.h"

#include "levels/level4_7/level7.h"

namespace harlowmere::level7 {
namespace {

using namespace steps;

// A digit dial rests on a dash, and shows 0 to 9 on frames 2 to 11.

// The tea box's digits in the order of the cups: 6, 5, 9.
DialLock teaLock() {
    return {.dials = {{"s", {8, 7, 11}}},
            .needs = heartCompartmentOpen && starCompartmentOpen && moonCompartmentOpen,
            .advert = DialLock::Advert::inStep,
            .sets = teaCupboardOpen,
            .thenShow = "zoom11"};
}

// The birds on the perch: toucan, cockatoo, macaw.
DialLock birdLock() {
    return {.dials = {{"n", {2, 1, 3}}},
            .needs = cageUncovered,
            .advert = DialLock::Advert::inStep,
            .sets = benchOpen,
            .thenShow = "zoom14"};
}

// The card: 7, 7, 7 over a drop and a sun.
DialLock seedLock() {
    return {
        .dials = {{.stem = "r", .solution = {9, 9, 9}, .silent = true}, {.stem = "a", .solution = {2, 14}}},
        .needs = taken(card),
        .advert = DialLock::Advert::inStep,
        .sets = seedCupboardOpen,
        .retires = card,
        .thenShow = "zoom9"};
}

// The lit shade: butterfly, snail, dragonfly.
DialLock lampLock() {
    return {.dials = {{"c", {1, 3, 2}}}, .needs = lampLit, .sets = pedestalOpen, .thenShow = "zoom16"};
}

/// One of the tea box's three. Its knob slides the front up, which stays up.
Prop compartment(std::string path, const std::string& knob, Flag fitted, Flag opened) {
    return {
        .path = std::move(path),
        .liveOn = {"zoom1"},
        .frames = {{2, button(knob, {set(opened), frame(3)})}, {3, after(200ms, play("", 3))}, {10, stop()}},
        .states = {{fitted, 2}, {opened, 10}}};
}

/// From frame `first` on, each of the buttons `stem`1 to `stem`5 takes off a layer. The item is under the
/// last.
std::vector<FrameScript> layersOver(Item item, const std::string& stem, int first, Flag (*layerOff)(int)) {
    std::vector<FrameScript> frames;
    for (int layer = 1; layer <= layers; ++layer) {
        frames.push_back({first + layer - 1, button(stem + std::to_string(layer),
                                                    {set(layerOff(layer)), frame(first + layer)})});
    }
    frames.push_back({first + layers, offer(item)});
    return frames;
}

}  // namespace

std::vector<Prop> props() {
    return {
        // The birdcage opens the potting bench.
        {.path = "sto",
         .liveOn = {"zoom6"},
         .frames = {{1, button("ohit", {set(cageUncovered), frame(2)})}},
         .states = {{cageUncovered, 2}}},
        {.path = "sol2", .frames = {{1, birdLock()}}},
        container("table.t1", "zoom14", benchOpen, kettle),

        // The lamp opens the pedestal.
        {.path = "lamp",
         .liveOn = {"zoom13"},
         .frames = {{1, button("gh", {set(lampLit), frame("hj", 2), frame(2)})}},
         .states = {{lampLit, 2}}},
        {.path = "lamp.hj", .states = {{lampLit, 2}}},
        {.path = "sol4", .frames = {{1, lampLock()}}},
        container("tcup.t2", "zoom16", pedestalOpen, leafToken),

        // From the parcel to the seed cupboard.
        {.path = "panel6_mc.parcel", .frames = layersOver(tin, "ok", 1, wrappingOff)},
        {.path = "panel4_mc", .frames = {{1, area(10)}}},
        {.path = "panel4_mc.bat2", .frames = {{2, nextFrameAfter(300ms)}, {3, offer(copperKey)}}},
        {.path = "lock.l1",
         .liveOn = {"zoom18"},
         .frames = {{2, nextFrameAfter(300ms)}, {3, offer(crowbar)}},
         .states = {{copperLockerOpen, 3}, {taken(crowbar), 4}}},
        {.path = "box",
         .liveOn = {"zoom3"},
         .frames = {{1, area(1)}, {2, offer(seedCase)}},
         .states = {{crateOpen, 2}}},
        {.path = "panel3_mc", .frames = {{1, area(9)}}},
        {.path = "panel3_mc.bat1", .frames = layersOver(card, "hk", 2, trayOut)},
        {.path = "sol3", .frames = {{1, seedLock()}}},
        container("cup.cu1", "zoom9", seedCupboardOpen, starKnob),

        // The stove, and the other two lockers.
        {.path = "but",
         .liveOn = {"zoom8"},
         .frames = {{1, button("cl", {set(stoveLit), frame(2), frame("/stw", 2)})}},
         .states = {{stoveLit, 2}}},
        {.path = "stw",
         .liveOn = {"zoom8"},
         .frames = {{2, area(2)}, {3, area(3)}, {4, nextFrameAfter(300ms)}, {5, offer(frostKey)}},
         .states = {{stoveLit, 2}, {kettleOn, 3}, {iceMelted, 5}}},
        {.path = "lock1.l3",
         .liveOn = {"zoom19"},
         .frames = {{2, nextFrameAfter(300ms)}, {3, offer(moonKnob)}},
         .states = {{frostLockerOpen, 3}}},
        container("lock.l2", "zoom18", leafLockerOpen, heartKnob),

        // The cups.
        {.path = "panel1_mc", .frames = {{1, area(8)}}},
        {.path = "panel1_mc.bat", .frames = {{{2, 3}, nextFrameAfter(200ms)}, {4, offer(blueCup)}}},
        {.path = "panel2_mc.flourbtn",
         .frames = {{1, button("hk", {set(sackOpen), frame(2)})}, {2, offer(pinkCup)}}},
        {.path = "teabox.bt1", .states = {{pinkCupSet, 2}}},
        {.path = "teabox.bt2", .states = {{blueCupSet, 2}}},
        {.path = "teabox.bt3", .states = {{orangeCupSet, 2}}},

        // The tea box opens the tea cupboard.
        compartment("teabox.t1", "pr3", heartFitted, heartCompartmentOpen),
        compartment("teabox.t2", "pr2", starFitted, starCompartmentOpen),
        compartment("teabox.t3", "pr1", moonFitted, moonCompartmentOpen),
        {.path = "sol1", .frames = {{1, teaLock()}}},
        container("cup1.cu2", "zoom11", teaCupboardOpen, doorKey),

        // The way out.
        {.path = "fdoor", .frames = {{2, after(300ms, go("zoom20"))}}},
        {.path = "foor", .liveOn = {"zoom20"}, .frames = {{3, endLevel()}}},
    };
}

}  // namespace harlowmere::level7
