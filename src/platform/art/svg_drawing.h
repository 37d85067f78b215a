// A drawing is a few elements of the art, cut out with all that they refer to into a little document
// of their own for librsvg. Small documents can be skipped when out of sight, shared between views, and
// drawn on several threads at once.
#pragma once

#include <librsvg/rsvg.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "clip/symbol.h"
#include "platform/art/svg_files.h"
#include "platform/cairo_support.h"

namespace harlowmere::svg {

/// Presentation attributes handed down by the groups around an element.
using Style = std::map<std::string_view, Element>;

/// Parsed documents that nobody is using, kept within a budget. A handle serves one thread at a time.
class HandlePool {
public:
    using Handle = OwnedObject<RsvgHandle>;

    /// Null if there is none to spare.
    Handle borrow(const Drawing& drawing);
    void giveBack(const Drawing& drawing, Handle handle, int elementCount);

private:
    struct Spare {
        Handle handle;
        int elementCount;
    };
    using Generation = std::unordered_multimap<const Drawing*, Spare>;

    std::mutex mutex_;
    Generation recent_;
    Generation older_;
    int recentElements_ = 0;
};

class SvgDrawing final : public Drawing {
public:
    SvgDrawing(Files& files, HandlePool& pool, std::vector<Element> elements, Style style)
        : files_(files), pool_(pool), elements_(std::move(elements)), style_(std::move(style)) {}

    /// The first call parses the drawing; `measured` tells whether that has happened.
    Rect bounds() const override;
    bool measured() const { return measured_; }
    /// Draws onto an image through a context with no transform. `matrix` leads to its pixels.
    void paint(cairo_t* cr, const Matrix& matrix) const;

private:
    void measure() const;

    Files& files_;
    HandlePool& pool_;
    std::vector<Element> elements_;
    Style style_;

    mutable std::once_flag measuring_;
    mutable std::atomic<bool> measured_ = false;
    mutable Rect bounds_;
    mutable int elementCount_ = 0;
    mutable bool usesOpacity_ = false;
};

}  // namespace harlowmere::svg
