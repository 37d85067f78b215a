/*
 * Turns a sprite's alpha into a one-channel mask, blurs and strengthens it in place, then paints
 * the glow's colour through it into a single new patch. The reach and the blur both take their
 * radius from `radiusOf`, so the margin that callers add around the source matches how far the
 * light spreads.
 */
#include "platform/paint/halo.h"

#include <algorithm>
#include <vector>

namespace harlowmere {
namespace {

// Half the blur in image pixels, at least 1: a blur of 6 at scale 1.5 gives 4.5, rounded to 5.
int radiusOf(const Glow& glow, double scale) {
    return std::max(1, static_cast<int>(std::lround(glow.blur * scale / 2)));
}

/// Box-blurs `count` values that lie `step` apart.
void blurLine(unsigned char* line, std::ptrdiff_t count, std::ptrdiff_t step, int radius,
              std::vector<int>& sums) {
    // `sums[k]` is the total of the first k values, so each window costs one subtraction whatever
    // the radius. The sums are complete before the line is overwritten.
    sums.assign(1, 0);
    for (std::ptrdiff_t i = 0; i < count; ++i) sums.push_back(sums.back() + line[i * step]);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const int total = sums.begin()[std::min(count, i + radius + 1)] -
                          sums.begin()[std::max<std::ptrdiff_t>(0, i - radius)];
        // The divisor stays the full window even at the ends, so what lies beyond the line counts
        // as 0: with radius 1, a line of 90, 0, 0 becomes 30, 30, 0.
        line[i * step] = static_cast<unsigned char>(total / (2 * radius + 1));
    }
}

}  // namespace

int haloReach(const Glow& glow, double scale) {
    // Each pass carries the light one radius further: radius 5 and quality 2 reach 10 pixels.
    return radiusOf(glow, scale) * glow.quality;
}

void paintHalo(Sprite& halo, const Sprite& source, const Glow& glow, double scale) {
    const int width = static_cast<int>(halo.box.width());
    const int height = static_cast<int>(halo.box.height());
    const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, width, height));
    const Context silhouette(cairo_create(mask.get()));
    for (const Patch& patch : source.patches) {
        cairo_set_source_surface(silhouette.get(), patch.surface.get(), patch.box.left - halo.box.left,
                                 patch.box.top - halo.box.top);
        cairo_paint(silhouette.get());
    }
    // Cairo must finish its drawing before the pixels are touched directly, and be told of the
    // changes afterwards by `cairo_surface_mark_dirty`.
    cairo_surface_flush(mask.get());

    unsigned char* pixels = cairo_image_surface_get_data(mask.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(mask.get());
    const std::ptrdiff_t size = height * stride;
    // An inner glow is the light of what lies outside the silhouette, seen only within it.
    const std::vector<unsigned char> inside =
        glow.inner ? std::vector(pixels, pixels + size) : std::vector<unsigned char>{};
    // The blur darkens the inverted mask from its edges inwards, but by no more than the reach, so
    // the margin keeps that off the source's box.
    if (glow.inner)
        std::transform(pixels, pixels + size, pixels, [](unsigned char value) { return 255 - value; });
    const int radius = radiusOf(glow, scale);
    std::vector<int> sums;
    for (int pass = 0; pass < glow.quality; ++pass) {
        for (int y = 0; y < height; ++y) blurLine(pixels + y * stride, width, 1, radius, sums);
        for (int x = 0; x < width; ++x) blurLine(pixels + x, height, stride, radius, sums);
    }
    std::transform(pixels, pixels + size, pixels, [&](unsigned char value) {
        return static_cast<unsigned char>(std::min(255.0, value * glow.strength));
    });
    if (glow.inner) {
        // Scaling by the saved silhouette keeps soft edges soft: light 200 where the silhouette is
        // 128 leaves 100.
        std::transform(pixels, pixels + size, inside.begin(), pixels,
                       [](unsigned char light, unsigned char within) { return light * within / 255; });
    }
    cairo_surface_mark_dirty(mask.get());

    const Context cr = halo.patches.emplace_back(Patch{halo.box}).begin();
    setColour(cr.get(), glow.colour, std::min(1.0, glow.alpha));
    cairo_mask_surface(cr.get(), mask.get(), halo.box.left, halo.box.top);
}

}  // namespace harlowmere
