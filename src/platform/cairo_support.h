// Owning handles for cairo and GLib objects, and conversions to their types.
#pragma once

#include <cairo.h>
#include <glib-object.h>

#include <cstdint>
#include <memory>

#include "clip/geometry.h"

namespace harlowmere {

template <auto destroy>
struct Destroyer {
    template <class Object>
    void operator()(Object* object) const {
        destroy(object);
    }
};

template <class Object, auto destroy>
using Owned = std::unique_ptr<Object, Destroyer<destroy>>;

template <class Object>
using OwnedObject = Owned<Object, g_object_unref>;

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

/// Transparent to begin with.
inline Surface makeSurface(double width, double height) {
    return Surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)));
}

/// A second surface over part of the same pixels. A cairo surface belongs to one thread, but its pixels
/// can be shared out this way.
inline Surface windowOn(cairo_surface_t* surface, const Rect& part) {
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* corner = cairo_image_surface_get_data(surface) +
                            static_cast<std::ptrdiff_t>(part.top) * stride +
                            static_cast<std::ptrdiff_t>(part.left) * 4;
    return Surface(cairo_image_surface_create_for_data(corner, CAIRO_FORMAT_ARGB32,
                                                       static_cast<int>(part.width()),
                                                       static_cast<int>(part.height()), stride));
}

inline void transform(cairo_t* cr, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr, &matrix);
}

inline void setColour(cairo_t* cr, std::uint32_t rgb, double alpha = 1) {
    cairo_set_source_rgba(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          alpha);
}

}  // namespace harlowmere
