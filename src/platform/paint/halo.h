// The light of a glow: a sprite's silhouette, blurred, strengthened and tinted.
#pragma once

#include "clip/clip.h"
#include "platform/paint/sprite_cache.h"

namespace harlowmere {

/// How many pixels the light reaches beyond its source, at `scale` pixels to a stage pixel.
int haloReach(const Glow& glow, double scale);

/// Fills `halo`, whose box is that of `source` grown by the reach.
void paintHalo(Sprite& halo, const Sprite& source, const Glow& glow, double scale);

}  // namespace harlowmere
