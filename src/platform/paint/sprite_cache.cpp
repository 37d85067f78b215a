/*
 * Keeps drawn pictures under string keys and drops them by age. A patch is drawn through the
 * context from begin() and then trimmed to its ink. find() and put() stamp an entry with the
 * current frame number; endFrame() reads those stamps to choose what goes, then moves on to the
 * next number. Entries share ownership, so a dropped sprite lives on while a caller still holds
 * it.
 */
#include "platform/paint/sprite_cache.h"

#include <algorithm>
#include <map>

namespace harlowmere {

Context Patch::begin() {
    surface = makeSurface(box.width(), box.height());
    Context cr(cairo_create(surface.get()));
    cairo_translate(cr.get(), -box.left, -box.top);
    return cr;
}

// Scans the rows for non-zero pixels and copies the inked rectangle to a smaller surface. Stepping
// by the width relies on 32-bit pixels with no padding between rows.
void Patch::trim() {
    cairo_surface_flush(surface.get());
    const auto width = static_cast<std::ptrdiff_t>(box.width());
    const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Rect inked;
    for (int y = 0; y < box.height(); ++y, row += width) {
        // With ink in pixels 3 to 6 of a row of 10, first stops at 3 and last at 7, giving left 3
        // and width 4. In a blank row both end at 10, so the width is 0.
        const auto* first = std::find_if(row, row + width, std::identity());
        const auto* last = row + width;
        while (last > first && last[-1] == 0) --last;
        inked =
            inked.united(Rect::at(static_cast<double>(first - row), y, static_cast<double>(last - first), 1));
    }
    const Rect whole = box;
    // The scan counted from the surface's corner, while box counts from the anchor: ink at 3 in a
    // box whose left is -20 lies at -17.
    box = inked.shifted({whole.left, whole.top});
    if (box == whole) return;
    // Holds the old pixels while begin() puts a new surface, of the new box's size, in their
    // place.
    const Surface untrimmed = std::move(surface);
    if (box.empty()) return;
    const Context cr = begin();
    cairo_set_source_surface(cr.get(), untrimmed.get(), whole.left, whole.top);
    cairo_paint(cr.get());
}

std::shared_ptr<Sprite> SpriteCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return found->second.sprite;
}

std::shared_ptr<Sprite> SpriteCache::make(const Rect& box) {
    // Counting up first makes the first serial 1, so 0 is left to sprites not made here.
    return std::make_shared<Sprite>(Sprite{.box = box, .serial = ++made_});
}

std::shared_ptr<Sprite> SpriteCache::put(const std::string& key, std::shared_ptr<Sprite> sprite) {
    return (entries_[key] = {std::move(sprite), frame_}).sprite;
}

// Spends the budget frame by frame. With 100 to spend and 60, 30 and 20 pixels last used in frames
// 7, 6 and 5, what is left runs 40, 10, -10, so frame 5 goes. Once below zero it stays there, so a
// small older frame can't slip back in.
double SpriteCache::endFrame(double budgetInPixels) {
    std::map<std::uint64_t, double, std::greater<>> pixelsByFrame;
    for (const auto& [key, entry] : entries_) {
        for (const Patch& patch : entry.sprite->patches) {
            pixelsByFrame[entry.lastUsed] += patch.box.width() * patch.box.height();
        }
    }
    // From the newest: once the budget is spent, every older frame's sprites go.
    std::uint64_t oldestKept = frame_;
    double forgotten = 0;
    for (const auto& [frame, pixels] : pixelsByFrame) {
        budgetInPixels -= pixels;
        if (budgetInPixels < 0) {
            forgotten += pixels;
        } else {
            oldestKept = frame;
        }
    }
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUsed < oldestKept; });
    ++frame_;
    return forgotten;
}

}  // namespace harlowmere
