/*
 * Plays short scripts of taking, using and paging against a sketched strip, and checks the arrows'
 * look, the icons' places and the items held. Each script runs on a fresh StripSketch, so no case
 * depends on another.
 */
#include "levels/common/inventory_strip.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/sketch.h"

namespace harlowmere {
namespace {

using testing::ElementsAre;

// Slot i lies at y = i, so an icon's y tells which slot it was put in.
std::string stripArt() {
    std::string art =
        "<g id='level'><g data-name='next_inv'/><g data-name='prev_inv'/><g data-name='nhit'/><g "
        "data-name='phit'/><g data-name='strip'>";
    for (int i = 1; i <= 15; ++i) {
        const std::string number = std::to_string(i);
        art.append("<g data-name='pos").append(number).append("' transform='translate(0 ").append(number);
        art.append(")'/><g data-name='obj").append(number).append("'/>");
    }
    return art + "</g></g>";
}

struct StripSketch : Sketch {
    explicit StripSketch(ArrowRule rule)
        : Sketch(stripArt()),
          strip(level, {.clip = "strip", .slotStem = "pos", .iconStem = "obj", .arrows = rule}, [](Item) {}) {
    }

    /// "+7" takes items until there have been seven, "-2" uses item 2, and ">" and "<" press the arrows.
    void play(const std::string& events) {
        std::istringstream words(events);
        for (std::string word; words >> word;) {
            if (word[0] == '-') strip.remove({-std::stoi(word)});
            while (word[0] == '+' && taken < std::stoi(word)) strip.add({++taken});
            // Sent to the clip itself, without a hit test, so an arrow gets its press even while
            // dimmed.
            if (word == ">" || word == "<")
                level.child(word == ">" ? "next_inv" : "prev_inv").notify(EventType::press, nullptr, {});
        }
    }

    // Has to be declared before strip, which is built from it.
    Clip& level = show("level");
    InventoryStrip strip;
    // Counts the items ever taken and does not fall with a use, so the "+11" in "+10 > +11" takes
    // item 11 alone.
    int taken = 0;
};

TEST(InventoryStrip, LightsItsArrowsByItsRule) {
    using enum ArrowRule;
    // prev and next are the arrows' alpha, where 1 is lit and less is dimmed. Under slotsixrule
    // five items leave next at 0.58 and the sixth lights it. nextpagerule has two dim values: next
    // is 0.58 on an empty strip but 0.5 after "+5".
    const struct {
        ArrowRule rule;
        const char* events;
        double prev;
        double next;
    } cases[] = {
        {slotsixrule, "+5", 0.58, 0.58},       {slotsixrule, "+6", 0.58, 1},
        {slotsixrule, "+6 -1", 0.58, 0.58},    {slotsixrule, "+6 > +9", 1, 0.58},
        {slotsixrule, "+9 > -7", 1, 1},        {slotsixrule, "+9 > -9", 1, 0.58},
        {slotsixrule, "+9 > -7 >", 1, 0.58},   {slotsixrule, "+9 > -7 > <", 1, 1},
        {slotsixrule, "+6 > -6", 1, 0.58},     {slotsixrule, "+6 > -6 <", 0.58, 0.58},
        {slotsixrule, "+11 >", 1, 1},          {nextpagerule, "", 0.58, 0.58},
        {nextpagerule, "+5", 0.58, 0.5},       {nextpagerule, "+6", 0.58, 1},
        {nextpagerule, "+9 > -7", 1, 0.5},     {nextpagerule, "+10 > +11", 1, 1},
        {nextpagerule, "+11 > >", 1, 0.58},    {nextpagerule, "+11 > > <", 1, 1},
        {nextpagerule, "+11 > > < <", 0.5, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.events);
        StripSketch sketch(each.rule);
        sketch.play(each.events);
        EXPECT_EQ(sketch.level.child("prev_inv").alpha(), each.prev);
        EXPECT_EQ(sketch.level.child("next_inv").alpha(), each.next);
        EXPECT_EQ(sketch.level.child("phit").visible(), each.prev < 1);
        EXPECT_EQ(sketch.level.child("nhit").visible(), each.next < 1);
    }
}

TEST(InventoryStrip, ClosesAGapBehindTheShownPage) {
    StripSketch sketch(ArrowRule::slotsixrule);
    // Page two holds items 6 to 8. Using item 2 moves item 6 to slot 5, on the hidden first page,
    // so its icon is parked away, and item 7 becomes the first on the shown page, at y 1.
    sketch.play("+8 > -2");
    EXPECT_EQ(sketch.strip.icon({6}).position(), (Point{0.45, -428.6}));
    EXPECT_EQ(sketch.strip.icon({7}).y(), 1);
    sketch.play("<");
    EXPECT_EQ(sketch.strip.icon({6}).y(), 5);
    EXPECT_FALSE(sketch.strip.icon({2}).visible());
}

TEST(InventoryStrip, RemovingAnItemThatIsNotThereChangesNoSlot) {
    StripSketch sketch(ArrowRule::nextpagerule);
    // Only the first -1 finds its item; the other two uses must leave items 2 and 3 alone.
    sketch.play("+3 -1 -1 -9");
    EXPECT_THAT(sketch.strip.items(), ElementsAre(Item{2}, Item{3}));
}

}  // namespace
}  // namespace harlowmere
