#include "platform/paint/display_list.h"

#include <algorithm>
#include <set>
#include <utility>

#include "clip/hit_test.h"

namespace harlowmere {
namespace {

class Collector {
public:
    explicit Collector(Clip& top) : top_(top) {}

    /// `shared` has what the clip inherits from its parent.
    void collect(const Clip& clip, DisplayItem shared) {
        shared.alpha *= clip.alpha();
        if (!clip.visible() || shared.alpha <= 0) return;
        shared.toScreen = shared.toScreen * clip.matrix();
        shared.toTop = shared.toTop * clip.matrix();
        if (clip.displaced()) {
            // Moving by whole pixels lets a sliding clip keep its sprites.
            shared.toScreen.tx = std::round(shared.toScreen.tx);
            shared.toScreen.ty = std::round(shared.toScreen.ty);
            shared.mobile = true;
        }

        shared.clip = &clip;
        const auto first = static_cast<std::ptrdiff_t>(items.size());
        if (!clip.text().empty()) items.emplace_back(shared).field = &*clip.field();
        clip.forEachLayer(
            [&](const Picture& picture) {
                if (picture.marks) marks_.push_back(items.size());
                items.emplace_back(shared).picture = &picture;
            },
            [&](const Clip& child) { collect(child, shared); });

        if (clip.glow()) {
            std::vector<DisplayItem> halos(items.begin() + first, items.end());
            for (DisplayItem& item : halos) item.halo = &*clip.glow();
            if (!clip.glow()->inner) {
                for (std::size_t& mark : marks_) {
                    if (mark >= static_cast<std::size_t>(first)) mark += halos.size();
                }
            }
            items.insert(clip.glow()->inner ? items.end() : items.begin() + first, halos.begin(),
                         halos.end());
        }
    }

    /// Leaves out the tap marks that promise what a tap would not do, and the glows lit from them, which
    /// would show a star's outline.
    void keepPromises() {
        if (marks_.empty()) return;
        const TapMap taps(top_);
        // From the top down, so that a mark left out hides no mark beneath it.
        for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) {
            if (!keepsItsPromise(taps, *mark)) broken_.insert(idOf(items[*mark]));
        }
        std::erase_if(items, [&](const DisplayItem& item) { return isBroken(item); });
    }

    std::vector<DisplayItem> items;

private:
    /// A mark says that a tap at its point does something: it reaches a control, and what it reaches is the
    /// mark's own clip, one around it, or a control that is not drawn over the mark there.
    bool keepsItsPromise(const TapMap& taps, std::size_t index) const {
        const DisplayItem& mark = items[index];
        const Point point = mark.toTop.map(*mark.picture->marks);
        const Clip* control = taps.controlAt(point);
        if (!control) return false;
        if (isWithin(mark.clip, control)) return true;
        return std::none_of(items.begin() + static_cast<std::ptrdiff_t>(index) + 1, items.end(),
                            [&](const DisplayItem& above) {
                                return above.picture && !isBroken(above) && isWithin(above.clip, control) &&
                                       covers(above, point);
                            });
    }

    /// A mark, and the glows lit from it, by the picture and the clip that shows it.
    using MarkId = std::pair<const Clip*, const Picture*>;
    static MarkId idOf(const DisplayItem& item) { return {item.clip, item.picture}; }
    bool isBroken(const DisplayItem& item) const {
        return item.picture && item.picture->marks && broken_.contains(idOf(item));
    }

    static bool isWithin(const Clip* clip, const Clip* holder) {
        for (; clip; clip = clip->parent()) {
            if (clip == holder) return true;
        }
        return false;
    }

    static bool covers(const DisplayItem& item, Point point) {
        return std::ranges::any_of(item.picture->figures, [&](const Figure& figure) {
            const Rect box = figure.boundsUnder(item.toTop);
            return point.x >= box.left && point.x < box.right && point.y >= box.top && point.y < box.bottom;
        });
    }

    Clip& top_;
    std::vector<std::size_t> marks_;  ///< Where the marks are in `items`, in order.
    std::set<MarkId> broken_;         ///< The marks left out.
};

}  // namespace

std::vector<DisplayItem> displayList(Clip& top, const Matrix& toScreen) {
    Collector collector(top);
    collector.collect(top, {.toScreen = toScreen});
    collector.keepPromises();
    return std::move(collector.items);
}

std::vector<Point> tapMarks(const std::vector<DisplayItem>& items) {
    std::vector<Point> points;
    for (const DisplayItem& item : items) {
        if (item.picture && item.picture->marks && !item.halo)
            points.push_back(item.toTop.map(*item.picture->marks));
    }
    return points;
}

}  // namespace harlowmere
