// Which clip a finger reaches where.
//
// Only a clip that is solid or has a pointer listener takes taps, together with what is inside it.
// Scenery lets them through. A clip's area is the box of each of its pictures, unless the art gives it
// tap areas, which then also stand for its children that have no listener of their own.
#pragma once

#include <vector>

#include "clip/geometry.h"

namespace harlowmere {

class Clip;

struct HitRegion {
    Polygon outline;  ///< On the stage.
    Clip* target = nullptr;
};

/// From the bottom up.
std::vector<HitRegion> hitRegions(Clip& top);

/// The innermost clip that takes a tap at this stage point, or null.
Clip* hitTest(Clip& top, Point point);

/// The control that a tap at a stage point reaches: the innermost clip with a pointer listener, from the
/// one that takes the tap outwards. Null where nothing takes it, or only a blocker does. It reads the
/// display once, for asking about many points.
class TapMap {
public:
    explicit TapMap(Clip& top) : regions_(hitRegions(top)) {}
    Clip* controlAt(Point point) const;

private:
    std::vector<HitRegion> regions_;
};

}  // namespace harlowmere
