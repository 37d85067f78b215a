/*
 * Finds the clip under a stage point by listing outlines in painting order and searching them from
 * the top down. The walk carries each clip's transform and whether a clip around it already takes
 * taps. A list holds plain pointers and a snapshot of the display, so it is good only while those
 * clips live and stay put.
 */
#include "clip/hit_test.h"

#include "clip/clip.h"

namespace harlowmere {
namespace {

Rect tappableBox(const Picture& picture) {
    Rect box;
    for (const Figure& figure : picture.figures) {
        if (figure.takesPointer) box = box.united(figure.boundsUnder(Matrix()));
    }
    return box;
}

void collect(Clip& clip, const Matrix& parentToStage, bool insideTaker, std::vector<HitRegion>& regions) {
    if (!clip.visible() || !clip.pointerEnabled()) return;
    const bool takes = insideTaker || clip.solid() || clip.listensToPointer();
    if (!takes && clip.children().empty()) return;
    const Matrix toStage = parentToStage * clip.matrix();
    // Also passed to the children as insideTaker: with tap areas it is false, so children that
    // neither listen nor are solid add no regions.
    const bool byDrawing = takes && clip.tapAreas().empty();
    const auto addBox = [&](const Rect& box) {
        // Mapped as four corners, so a rotated box keeps its true outline.
        if (!box.empty()) regions.push_back({toStage.map(box.corners()), &clip});
    };

    if (takes) {
        for (const Polygon& area : clip.tapAreas()) regions.push_back({toStage.map(area), &clip});
    }
    if (byDrawing && clip.field()) addBox(clip.field()->box);
    clip.forEachLayer(
        [&](const Picture& picture) {
            if (byDrawing) addBox(tappableBox(picture));
        },
        [&](Clip& child) { collect(child, toStage, byDrawing, regions); });
}

Clip* topmostAt(const std::vector<HitRegion>& regions, Point point) {
    for (auto region = regions.rbegin(); region != regions.rend(); ++region) {
        if (contains(region->outline, point)) return region->target;
    }
    return nullptr;
}

}  // namespace

std::vector<HitRegion> hitRegions(Clip& top) {
    std::vector<HitRegion> regions;
    collect(top, Matrix(), false, regions);
    return regions;
}

Clip* hitTest(Clip& top, Point point) {
    return topmostAt(hitRegions(top), point);
}

Clip* TapMap::controlAt(Point point) const {
    // The region may belong to a child without a listener, so the search climbs to the nearest
    // clip that has one.
    Clip* clip = topmostAt(regions_, point);
    while (clip && !clip->listensToPointer()) clip = clip->parent();
    return clip;
}

}  // namespace harlowmere
