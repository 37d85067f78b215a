/*
 * Computes the boxes, transforms and point-in-polygon test used to place clips and find what is
 * under a point. Empty boxes drop out of a union, so a running union can start from Rect().
 * Transforms compose through Matrix::map(), the inner one first. The functions share no state and
 * return new values.
 */
#include "clip/geometry.h"

namespace harlowmere {

Rect Rect::around(const Polygon& polygon) {
    if (polygon.empty()) return {};
    const auto [left, right] = std::ranges::minmax(polygon, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(polygon, {}, &Point::y);
    return {left.x, top.y, right.x, bottom.y};
}

Rect Rect::united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(degrees / degreesPerRadian);
    const double cosine = std::cos(degrees / degreesPerRadian);
    return {.a = cosine, .b = sine, .c = -sine, .d = cosine};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
}

Matrix Matrix::inverse() const {
    // Must not be 0, as a scale of 0 would make it.
    const double determinant = a * d - b * c;
    const Matrix linear{
        .a = d / determinant, .b = -b / determinant, .c = -c / determinant, .d = a / determinant};
    // Undoes the shift before the linear part: with scale 2 and shift 10, 14 goes to 4 and then to
    // 2.
    return linear * translation(-tx, -ty);
}

Polygon Matrix::map(Polygon polygon) const {
    for (Point& corner : polygon) corner = map(corner);
    return polygon;
}

Rect Matrix::map(const Rect& box) const {
    if (box.empty()) return {};
    const Point centre = map(Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    // Absolute values add up the reach of both sides whatever their direction. Turned by 90
    // degrees, a 40 by 10 box gets half sizes 5 and 20.
    const double halfWidth = (std::abs(a) * box.width() + std::abs(c) * box.height()) / 2;
    const double halfHeight = (std::abs(b) * box.width() + std::abs(d) * box.height()) / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

bool contains(const Polygon& polygon, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        // Counts the edges crossed by a ray to the right; an odd count is inside. Comparing with >
        // at both ends counts a shared corner once and skips level edges, which would divide by
        // zero below.
        if ((from.y > point.y) == (to.y > point.y)) continue;
        if (point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
    }
    return inside;
}

}  // namespace harlowmere
