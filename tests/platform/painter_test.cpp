/*
 * Paints small SVG sketches with Painter and probes the pixels it leaves. Pictures are held
 * against librsvg's rendering of the same drawing, or against a fresh Painter that paints the same
 * stage in one go. The tests of drawing ahead call foresee() on the stage, then rest() once for
 * each slice, then show the scene and paint it, so that work done early has to end in the same
 * picture as work done late.
 */
#include "platform/paint/painter.h"

#include <gmock/gmock.h>
#include <librsvg/rsvg.h>

#include "platform/cairo_support.h"
#include "platform/paint/text.h"
#include "support/sketch.h"

namespace harlowmere {
namespace {

// The stride is in bytes, so the row is found bytewise before the cast to 32-bit pixels. The mask
// drops the top byte, which holds no colour, and leaves 0xRRGGBB.
std::uint32_t colourAt(cairo_surface_t* image, int x, int y) {
    const unsigned char* row =
        cairo_image_surface_get_data(image) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(image);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
}

/// How many pixels differ by more than rounding and anti-aliasing explain.
int differences(cairo_surface_t* one, cairo_surface_t* other) {
    int count = 0;
    // The bounds come from the first image alone, so the other must be at least as large.
    for (int y = 0; y < cairo_image_surface_get_height(one); ++y) {
        for (int x = 0; x < cairo_image_surface_get_width(one); ++x) {
            // Compares one colour channel: shift 0 is blue, 8 green and 16 red. A pixel counts
            // once however many of its channels differ.
            const auto gap = [&](int shift) {
                return std::abs(static_cast<int>(colourAt(one, x, y) >> shift & 0xFF) -
                                static_cast<int>(colourAt(other, x, y) >> shift & 0xFF));
            };
            if (std::max({gap(0), gap(8), gap(16)}) > 24) ++count;
        }
    }
    return count;
}

TEST(Painter, TakesADrawingApartWithoutChangingItsPicture) {
    // Nests reused shapes under named parts, rotation, skew, group opacity, clips and a still,
    // with neighbours overlapping, so a wrong order of painting or a transform applied twice would
    // show in the picture.
    Sketch sketch(R"svg(
        <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#28c"/><stop offset="1" stop-color="#fc8"/></linearGradient>
        <radialGradient id="light"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
        <clipPath id="round"><circle r="60"/></clipPath>
        <path id="leaf" d="M0 0q30-40 0-80q-30 40 0 80z" stroke="#030" stroke-width="4"/>
        <clipPath id="pane"><rect x="-20" y="-60" width="90" height="40"/></clipPath>
        <g id="leaves"><use href="#leaf"/><use href="#leaf" x="9"/><use href="#leaf" x="18"/><use href="#leaf" x="27"/></g>
        <g id="hedge"><use href="#leaves"/><use href="#leaves" x="36"/><use data-name="rose" href="#leaves" x="-36" fill="#c33"/></g>
        <g id="scene">
          <rect width="1280" height="720" fill="url(#sky)"/>
          <circle cx="500" cy="300" r="400" fill="url(#light)"/>
          <g fill="#4a4" transform="translate(300 400) rotate(20) scale(3)">
            <use href="#leaf" x="-40"/><use data-name="one" href="#leaf" fill="#c33"/><use href="#leaf" x="40"/>
            <g opacity=".5" transform="rotate(120)"><use href="#leaf"/><use href="#leaf" x="10"/></g>
          </g>
          <g data-name="two" transform="translate(900 300) skewX(10)" clip-path="url(#round)"><use href="#leaf"/></g>
          <g data-still="" transform="translate(960 630) scale(3.6)" clip-path="url(#pane)" fill="#ff0">
            <use href="#hedge"/><use href="#hedge" y="30"/>
          </g>
        </g>)svg");
    sketch.show("scene");
    // Deliberately not in the stage's proportions: 1600/1280 is 1.25 and 800/720 is 1.111111, the
    // two scales given to the reference below.
    Painter painter(1600, 800);
    painter.paint(sketch.stage);

    std::string whole = sketch.svg;
    // The reference needs the scene drawn and stretched in the document itself, so a use of it
    // goes in just before the last closing tag.
    whole.insert(whole.rfind("</svg>"), "<use href='#scene' transform='scale(1.25 1.111111)'/>");
    const OwnedObject<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(whole.data()), whole.size(), nullptr));
    const Surface expected = makeSurface(1600, 800);
    const RsvgRectangle viewport{0, 0, 1600, 800};
    rsvg_handle_render_document(handle.get(), Context(cairo_create(expected.get())).get(), &viewport,
                                nullptr);
    // Allows fewer than 20 of 1,280,000 pixels to be off.
    EXPECT_LT(differences(painter.image(), expected.get()), 20);
}

TEST(Painter, ShowsFramesAlphaGlowsAndWhatSlidesIntoSight) {
    Sketch sketch(R"svg(
        <g id="scene"><g data-name="card" data-frames="2" transform="translate(100 700)">
          <rect data-on="1" width="100" height="100" fill="#f00"/><rect data-on="2" width="100" height="100" fill="#00f"/>
        </g></g>)svg");
    Clip& card = sketch.show("scene").child("card");
    Painter painter(1280, 720);
    // Paints anew before it reads, so a change made to the card between two probes must reach the
    // same Painter's next picture.
    const auto painted = [&](int x, int y) {
        painter.paint(sketch.stage);
        return colourAt(painter.image(), x, y);
    };
    // The card starts at y 700 on a stage 720 high, so just its top 20 rows are in sight.
    EXPECT_EQ(painted(150, 710), 0xFF0000U);
    card.setY(100);
    // This row is 90 down the card and lay at y 790 before the move, out of sight. A picture kept
    // from the first paint must not lack it.
    EXPECT_EQ(painted(150, 190), 0xFF0000U);
    EXPECT_EQ(painted(150, 710), 0U);
    card.gotoAndStop(2);
    card.setGlow(Glow{.colour = 0x00FF00, .blur = 10, .strength = 5, .quality = 2});
    EXPECT_EQ(painted(150, 150), 0x0000FFU);
    // Two pixels left of the card's edge at x 100, so the green can come from the outer glow
    // alone.
    EXPECT_EQ(painted(98, 150), 0x00FF00U);
    // An inner glow lights the card's rim, over the card, and nothing around it.
    card.setGlow(Glow{.colour = 0x00FF00, .blur = 10, .strength = 5, .quality = 2, .inner = true});
    EXPECT_EQ(painted(101, 150), 0x00FF00U);
    EXPECT_EQ(painted(150, 150), 0x0000FFU);
    EXPECT_EQ(painted(98, 150), 0U);
    card.setGlow(std::nullopt);
    card.setAlpha(0.5);
    // Half of 0xFF over black is 127.5, so either rounding passes. Red and green are zero, which
    // lets the whole colour be compared as one number.
    EXPECT_NEAR(painted(150, 150), 0x80, 1);
}

TEST(Painter, ShowsATapMarkOnlyWhereATapThereReachesAControl) {
    Sketch sketch(R"svg(
        <g id="mark" data-mark="" pointer-events="none"><circle r="8" fill="#fff"/></g>
        <g id="scene">
          <g data-name="button"><rect x="100" y="100" width="100" height="100" fill="#00f"/><use href="#mark" x="150" y="150"/></g>
          <rect x="300" y="100" width="100" height="100" fill="#00f"/><use href="#mark" x="350" y="150"/>
          <g data-still="" transform="translate(400)"><rect x="100" y="100" width="100" height="100" fill="#00f"/><use href="#mark" x="150" y="150"/></g>
          <g data-name="cover" data-solid="" display="none"><rect width="1280" height="720" fill="#000" fill-opacity=".01"/></g>
        </g>)svg");
    Clip& scene = sketch.show("scene");
    Clip& button = scene.child("button");
    Painter painter(1280, 720);
    // Looks at green, which the white mark has and the blue squares lack.
    const auto marked = [&](int x) {
        painter.paint(sketch.stage);
        return (colourAt(painter.image(), x, 150) & 0xFF00) != 0;
    };
    EXPECT_FALSE(marked(150)) << "a button without a listener takes no tap";
    // The listener alters nothing in the drawing itself, so the mark can appear only if the
    // painter looks again at where a tap would go.
    button.on(EventType::click, "press", [](const Event&) {});
    EXPECT_TRUE(marked(150));
    EXPECT_FALSE(marked(350)) << "scenery lets the tap through to nothing";
    EXPECT_FALSE(marked(550)) << "a still is a picture only";
    // At one hundredth opacity the cover would leave a white mark almost white, so its
    // disappearance comes from the blocked tap and not from being painted over.
    scene.child("cover").setVisible(true);
    EXPECT_FALSE(marked(150)) << "a blocker takes the tap, and does nothing with it";
}

TEST(Painter, DrawsAheadInSlicesWhatTheStageForesees) {
    Sketch sketch(R"svg(
        <radialGradient id="light"><stop stop-color="#fc6"/><stop offset="1" stop-color="#36a"/></radialGradient>
        <g id="scene">
          <rect width="1280" height="720" fill="url(#light)"/>
          <g data-name="lamp" data-frames="2" transform="translate(640 360)">
            <circle data-on="1" r="200" fill="#800"/><circle data-on="2" r="200" fill="#080"/>
          </g>
        </g>)svg");
    // Counts the calls to rest() that report work. A result equal to the limit means the count
    // stopped there, and more may be left.
    const auto drawnAhead = [&](Painter& painter, int slicesAtMost) {
        int slices = 0;
        while (slices < slicesAtMost && painter.rest(sketch.stage)) ++slices;
        return slices;
    };
    Painter painter(1280, 720);
    // Built apart from the stage with the lamp already on frame 2, the state that is shown later.
    // Nothing of it is on the stage while the slices run.
    sketch.stage.foresee([&] {
        auto scene = sketch.stage.makeApart("test/sketch.svg#scene");
        scene->child("lamp").gotoAndStop(2);
        return scene;
    });
    EXPECT_GT(drawnAhead(painter, 1000), 1) << "in more than one slice";
    EXPECT_FALSE(painter.rest(sketch.stage)) << "and then nothing runs";
    Clip& lamp = sketch.show("scene").child("lamp");
    lamp.gotoAndStop(2);
    painter.paint(sketch.stage);
    // The scene is new to the stage here, yet its first paint must be put together from what the
    // slices drew.
    EXPECT_FALSE(painter.drewAfresh()) << "the picture finds it all drawn";

    // A tap in the middle of drawing ahead finishes what it needs of it.
    sketch.stage.foresee([&] { return sketch.stage.makeApart("test/sketch.svg#scene"); });
    // Stops after at most two slices, so the paint below may meet a scene that is partly drawn.
    drawnAhead(painter, 2);
    lamp.gotoAndStop(1);
    painter.paint(sketch.stage);
    Painter fresh(1280, 720);
    fresh.paint(sketch.stage);
    EXPECT_EQ(differences(painter.image(), fresh.image()), 0);
}

TEST(Painter, ResumesInTheNextSliceATileThatASliceLeftHalfPainted) {
    // Figures slow enough that a slice begins one of them and no more: a long spiral each, stroked with round
    // joins, in one tile, each drawn over the last in a colour of its own.
    std::string figures;
    for (const char* colour : {"#c33", "#3c3", "#33c", "#cc3"}) {
        std::string points;
        for (int i = 0; i < 6'000; ++i) {
            // A turn takes about 126 points and widens the spiral by about 1.1 pixels, less than
            // the stroke of 3, so neighbouring turns overlap. The points stay between 1 and 119 on
            // both axes.
            const double turn = i * 0.05;
            const double reach = 5 + i * 0.009;
            points += std::to_string(60 + reach * std::cos(turn)) + "," +
                      std::to_string(60 + reach * std::sin(turn)) + " ";
        }
        figures += std::string("<g><polyline fill='none' stroke-width='3' stroke-linejoin='round' stroke='") +
                   colour + "' points='" + points + "'/></g>";
    }
    Sketch sketch("<g id='scene'><rect width='1280' height='720' fill='#246'/>" + figures + "</g>");
    const auto foreseeScene = [&] {
        sketch.stage.foresee([&] { return sketch.stage.makeApart("test/sketch.svg#scene"); });
    };
    Painter whole(1280, 720);
    foreseeScene();
    // Runs until nothing is left to draw, which makes this painter the counterpart to the
    // interrupted one.
    while (whole.rest(sketch.stage)) {
    }
    Painter interrupted(1280, 720);
    foreseeScene();
    // With four figures and no more than one begun in a slice, three slices cannot finish them
    // all.
    for (int slice = 0; slice < 3; ++slice) interrupted.rest(sketch.stage);
    sketch.show("scene");
    whole.paint(sketch.stage);
    interrupted.paint(sketch.stage);
    Painter fresh(1280, 720);
    fresh.paint(sketch.stage);
    EXPECT_EQ(differences(whole.image(), fresh.image()), 0);
    EXPECT_EQ(differences(interrupted.image(), fresh.image()), 0) << "the tap finishes the tile";
}

TEST(Painter, LaysDownAgainOnlyWhatChanged) {
    Sketch sketch(R"svg(
        <g id="scene">
          <rect width="1280" height="720" fill="#246"/>
          <rect data-name="card" x="100" y="100" width="50" height="50" fill="#fc0"/>
        </g>)svg");
    Clip& card = sketch.show("scene").child("card");
    Painter painter(1280, 720);
    painter.paint(sketch.stage);
    EXPECT_EQ(painter.changedArea(), Rect::at(0, 0, 1280, 720));
    painter.paint(sketch.stage);
    EXPECT_TRUE(painter.changedArea().empty());
    card.setX(20);
    painter.paint(sketch.stage);
    // The card moves from x 100-150 to 120-170, inside this block. The check only bounds the area
    // from above; the comparison with a fresh painter shows that nothing was left out.
    EXPECT_TRUE(Rect::at(0, 64, 512, 128).encloses(painter.changedArea())) << "the cells it left and entered";
    Painter fresh(1280, 720);
    fresh.paint(sketch.stage);
    EXPECT_EQ(differences(painter.image(), fresh.image()), 0);
}

TEST(Text, ShrinksOnlyAsFarAsItsFieldNeeds) {
    const auto fit = [](const char* text) {
        return fitText({.box = Rect::at(0, 0, 200, 40), .format = {.size = 30}, .text = text});
    };
    EXPECT_EQ(fit("play").size, 30);
    // A word of 26 letters in 200 pixels has under 8 pixels a letter, so it must shrink from 30,
    // but no further than needed.
    EXPECT_THAT(fit("Geschwindigkeitsbegrenzung").size, testing::AllOf(testing::Gt(10), testing::Lt(16)));
    EXPECT_EQ(fit("日本語 हिंदी العربية ไทย").missingGlyphs, 0);
    // A private-use character that fonts don't normally draw. It shows that missing glyphs are
    // counted at all, which gives the zero above its meaning.
    EXPECT_GT(fit("\U0010FFFD").missingGlyphs, 0);
}

}  // namespace
}  // namespace harlowmere
