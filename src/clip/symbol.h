// What the art says about a clip: its frames, labels, pictures, tap areas and children.
// Symbols never change, and they outlive every clip made from them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "clip/geometry.h"

namespace harlowmere {

/// Art without a timeline. Only the platform knows how to paint it.
class Drawing {
public:
    virtual ~Drawing() = default;
    virtual Rect bounds() const = 0;
};

struct Figure {
    const Drawing* drawing = nullptr;
    Matrix matrix;
    std::optional<Rect> window;  ///< Only this much shows, in the clip's coordinates.
    bool takesPointer = true;

    /// The upright box around what shows, under a transform of the clip's coordinates.
    Rect boundsUnder(const Matrix& outer) const {
        const Rect box = (outer * matrix).map(drawing->bounds());
        return window ? box.intersection(outer.map(*window)) : box;
    }
};

/// Figures that come and go together with no clip between them, so they can be painted as one.
struct Picture {
    std::vector<Figure> figures;
    /// For a tap mark, the point that it marks, in the clip's coordinates. It shows only where a tap there
    /// reaches a control.
    std::optional<Point> marks;
};

struct Symbol;

/// A child clip on one unbroken run of frames.
struct Placement {
    std::string name;
    std::string tag;
    const Symbol* symbol = nullptr;
    Matrix matrix;
    double alpha = 1;
    bool visible = true;
    bool solid = false;
    bool takesPointer = true;
};

struct TextFormat {
    enum class Align { left, centre, right };

    std::string font = "Noto Serif";
    double size = 24;
    bool bold = false;
    std::uint32_t colour = 0x000000;
    Align align = Align::left;
    /// A BCP 47 tag, which chooses between the national forms of shared characters. May be empty.
    std::string language;
};

struct TextField {
    Rect box;
    TextFormat format;
    std::string text;
};

struct Frame {
    std::vector<std::variant<const Picture*, const Placement*>> layers;  ///< From the bottom up.
    std::vector<Polygon> tapAreas;
    std::string label;
};

struct Symbol {
    std::vector<Frame> frames = std::vector<Frame>(1);
    std::optional<TextField> field;
    std::deque<Picture> pictures;      ///< What `frames` points at.
    std::deque<Placement> placements;  ///< Likewise.
};

class Library {
public:
    virtual ~Library() = default;
    /// The symbol with a name such as "level1/views.svg#level", or null.
    virtual const Symbol* find(std::string_view name) = 0;
};

}  // namespace harlowmere
