/*
 * Lays out a field's text with Pango and looks for a font size at which it fits the box.
 * makeLayout() prepares everything but the font, set() tries sizes against fits(), and both public
 * functions go through set(), so the size that fitText() reports is the one paintText() draws at.
 */
#include "platform/paint/text.h"

#include <pango/pangocairo.h>

#include "platform/cairo_support.h"

namespace harlowmere {
namespace {

// The search ends at the first size no larger than this, fitting or not, so the result can be a
// little smaller: from 7 it goes 6.58, 6.19, 5.81 and stops.
constexpr double smallestSize = 6;
constexpr double shrinkStep = 0.94;

struct Setting {
    OwnedObject<PangoLayout> layout;
    double size = 0;
};

OwnedObject<PangoLayout> makeLayout(const TextField& field) {
    const OwnedObject<PangoContext> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    // Unhinted, so that a caption breaks and fits alike on every screen.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    if (!field.format.language.empty()) {
        pango_context_set_language(context.get(), pango_language_from_string(field.format.language.c_str()));
    }

    OwnedObject<PangoLayout> layout(pango_layout_new(context.get()));
    // Pango needs valid UTF-8, so bad bytes are replaced in a copy. The -1 means that the text
    // ends at its first zero byte.
    const Owned<gchar, g_free> text(g_utf8_make_valid(field.text.c_str(), -1));
    pango_layout_set_text(layout.get(), text.get(), -1);
    // This width makes the text wrap, and it is also the span in which the lines are aligned.
    pango_layout_set_width(layout.get(), pango_units_from_double(field.box.width()));

    // Pango mirrors the alignment of right-to-left text, but the art means left and right as it shows them.
    const PangoLayoutLine* firstLine = pango_layout_get_line_readonly(layout.get(), 0);
    // Read after the text is set, since the direction is resolved from it, and before the
    // alignment changes the layout, which may invalidate the line. The first line decides for the
    // whole field.
    const bool mirrored = firstLine->resolved_dir == PANGO_DIRECTION_RTL;
    // Left in right-to-left text gives true != true, so Pango is asked for right and mirrors it
    // back to left. In left-to-right text the side passes unchanged.
    const bool atStart = (field.format.align == TextFormat::Align::left) != mirrored;
    const PangoAlignment side = atStart ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout.get(),
                               field.format.align == TextFormat::Align::centre ? PANGO_ALIGN_CENTER : side);
    return layout;
}

bool fits(PangoLayout* layout, const Rect& box) {
    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // Some scripts' lines are far taller than their letters, which matters only when lines are stacked.
    const int height = pango_layout_get_line_count(layout) > 1 ? logical.height : ink.height;
    // The width matters despite the wrapping: a single word wider than the box isn't broken, and
    // only a smaller size brings it in.
    return pango_units_to_double(logical.width) <= box.width() &&
           pango_units_to_double(height) <= box.height();
}

Setting set(const TextField& field) {
    Setting setting{makeLayout(field), field.format.size};
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), field.format.font.c_str());
    pango_font_description_set_weight(font.get(),
                                      field.format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Setting the font again makes Pango break the lines anew, so a smaller size may also need
    // fewer lines. A field that starts at or below the smallest size is never shrunk.
    for (;; setting.size *= shrinkStep) {
        // An absolute size is in device units, so the screen's resolution doesn't scale it as it
        // would a size in points.
        pango_font_description_set_absolute_size(font.get(), setting.size * PANGO_SCALE);
        pango_layout_set_font_description(setting.layout.get(), font.get());
        if (setting.size <= smallestSize || fits(setting.layout.get(), field.box)) return setting;
    }
}

}  // namespace

TextFit fitText(const TextField& field) {
    const Setting setting = set(field);
    return {.size = setting.size,
            .lines = pango_layout_get_line_count(setting.layout.get()),
            .missingGlyphs = pango_layout_get_unknown_glyphs_count(setting.layout.get())};
}

// Adds the text to the current path and fills it, so the context should come without a path of its
// own.
void paintText(cairo_t* cr, const TextField& field) {
    const Setting setting = set(field);
    PangoRectangle logical;
    pango_layout_get_extents(setting.layout.get(), nullptr, &logical);
    // Centres the lines vertically: 30 high in a box of 40 starts 5 below its top. A single line
    // is fitted by its ink, so its logical height may be 50, and it then starts 5 above. Sideways
    // the layout has already aligned itself.
    cairo_move_to(cr, field.box.left,
                  field.box.top + (field.box.height() - pango_units_to_double(logical.height)) / 2);
    setColour(cr, field.format.colour);
    // As outlines, which stretch with the stage like the rest of the art.
    pango_cairo_layout_path(cr, setting.layout.get());
    cairo_fill(cr);
}

}  // namespace harlowmere
