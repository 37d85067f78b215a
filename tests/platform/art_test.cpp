/*
 * Checks the vector art in two ways: that the library reports faults, and that clips made from it
 * have the right positions, frames and bounds. The real art is expected to be free of faults,
 * while small sketches written into the tests each bring one rule into play.
 */
#include <gmock/gmock.h>

#include "support/shared_art.h"
#include "support/sketch.h"

namespace harlowmere {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

TEST(Art, OfTheGameHasNoFaults) {
    EXPECT_THAT(sharedArt().library.check(), testing::IsEmpty());
}

TEST(Art, FaultsAreNamedWithTheirFileAndElement) {
    // Holds the art, a piece of the element to be named and a piece of the message.
    const struct {
        const char* art;
        const char* element;
        const char* problem;
    } cases[] = {
        {"<use id='a' href='#gone'/>", "id=\"a\"", "missing #gone"},
        {"<rect id='a' fill='url(other.svg#brass)'/>", "id=\"a\"", "missing other.svg#brass"},
        {"<g id='a'/><rect id='a'/>", "<rect id=\"a\"", "repeats an id"},
        {"<g id='a' data-frames='2'><g data-name='b' data-on='3'/></g>", "data-name=\"b\"",
         "bad frame range"},
        {"<g id='a' data-frames='3'><g data-name='b' data-on='3-2'/></g>", "data-name=\"b\"",
         "bad frame range"},
        {"<g id='a' data-frames='0'/>", "id=\"a\"", "bad frame count"},
        {"<g id='a'><g data-name='b'/><rect data-name='b'/></g>", "<rect data-name=\"b\"", "shares its name"},
        {"<g id='a'><use href='#a'/></g>", "<use", "circle of references"},
        {"<g id='a'><use data-name='b' href='#a'/></g>", "data-name=\"b\"", "circle of references"},
        {"<g id='b' data-frames='2'/><g id='a'><use href='#b'/></g>", "id=\"b\"", "without a name"},
        {"<g id='a'><g opacity='.5'><g data-name='b'/></g></g>", "<g>", "can't have opacity"},
        {"<g id='a'><g data-name='b' transform='spin(3)'/></g>", "data-name=\"b\"", "bad transform"},
        {"<filter id='a'/>", "<filter", "not for this game"},
        {"<g id='a' <g/>", "", "parsing"},
    };
    for (const auto& each : cases) {
        // One fault must carry the place, the element and the problem together. Contains allows
        // further faults beside it, so a sketch may break more than one rule.
        EXPECT_THAT(
            Sketch(each.art).library.check(),
            Contains(AllOf(HasSubstr("test/sketch.svg:2"), HasSubstr(each.element), HasSubstr(each.problem))))
            << each.art;
    }
}

// A group without a name gives no clip of its own, so its shift of 10 goes into the position of
// the jar: (10, 5).
TEST(Art, PlainGroupsOnlyTransformAndEachPlacementIsItsOwnClip) {
    Sketch sketch(R"svg(
        <g id="room"><g transform="translate(10)"><g data-name="jar" data-frames="2" transform="translate(0 5)"/></g></g>
        <g id="level" data-frames="2">
          <use data-on="1" href="#room"/>
          <use data-on="2" href="#room" x="1" transform="scale(3)"/>
        </g>)svg");
    Clip& level = sketch.show("level");
    EXPECT_EQ(level.child("jar").position(), (Point{10, 5}));
    // Only the jar in the first placement is changed, so that the second can be seen to have its
    // own frame.
    level.child("jar").gotoAndStop(2);
    level.gotoAndStop(2);
    // The placement's x is added before its scale: (1 + 10) * 3 = 33, and 5 * 3 = 15.
    EXPECT_EQ(level.child("jar").position(), (Point{33, 15}));
    EXPECT_EQ(level.child("jar").currentFrame(), 1);
}

TEST(Art, BoundsHugTheInk) {
    Sketch sketch(R"svg(
        <clipPath id="window"><rect x="-20" y="-10" width="40" height="20"/></clipPath>
        <path id="line" d="M500 500h50" stroke="#000" stroke-width="4"/>
        <circle id="glimpse" r="900" clip-path="url(#window)"/>)svg");
    // A stroke of 4 reaches 2 to either side of y = 500. The ends are cut flat, so x stays within
    // 500 and 550.
    EXPECT_EQ(sketch.make("line")->stageBounds(), (Rect{500, 498, 550, 502}));
    // The circle alone would reach 900 each way, but only what the window lets through counts.
    EXPECT_EQ(sketch.make("glimpse")->stageBounds(), (Rect{-20, -10, 20, 10}));
}

}  // namespace
}  // namespace harlowmere
