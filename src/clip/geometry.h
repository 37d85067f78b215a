// Points, boxes and affine transforms. The y axis points down and angles run clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace harlowmere {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

using Polygon = std::vector<Point>;

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static Rect at(double x, double y, double width, double height) { return {x, y, x + width, y + height}; }
    static Rect around(const Polygon& polygon);

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    Polygon corners() const { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }
    Rect grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Rect shifted(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    Rect roundedOut() const {
        return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)};
    }
    Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    Rect united(const Rect& other) const;
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    bool encloses(const Rect& other) const { return intersection(other) == other; }
    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty), as in SVG.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {.tx = x, .ty = y}; }
    static Matrix scaling(double x, double y) { return {.a = x, .d = y}; }
    static Matrix rotation(double degrees);

    /// The product applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    Matrix inverse() const;
    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Polygon map(Polygon polygon) const;
    /// The upright box around the mapped box.
    Rect map(const Rect& box) const;
};

constexpr double degreesPerRadian = 180 / std::numbers::pi;

/// The direction of a point from the origin, in degrees from -180 to 180.
inline double angleOf(Point p) {
    return std::atan2(p.y, p.x) * degreesPerRadian;
}

bool contains(const Polygon& polygon, Point point);

}  // namespace harlowmere
