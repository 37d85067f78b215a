// Sets the text of a field: shaped for its script, wrapped, and shrunk until it fits the box.
#pragma once

#include "clip/symbol.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name

namespace harlowmere {

struct TextFit {
    double size = 0;  ///< The font size that fitted.
    int lines = 0;
    int missingGlyphs = 0;
};

TextFit fitText(const TextField& field);
void paintText(cairo_t* cr, const TextField& field);

}  // namespace harlowmere
