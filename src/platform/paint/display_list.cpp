#include "platform/paint/display_list.h"

#include <optional>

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

        const auto first = static_cast<std::ptrdiff_t>(items.size());
        if (!clip.text().empty()) items.emplace_back(shared).field = &*clip.field();
        clip.forEachLayer(
            [&](const Picture& picture) {
                if (!picture.marks || keepsItsPromise(shared.toTop.map(*picture.marks)))
                    items.emplace_back(shared).picture = &picture;
            },
            [&](const Clip& child) { collect(child, shared); });

        if (clip.glow()) {
            std::vector<DisplayItem> halos(items.begin() + first, items.end());
            for (DisplayItem& item : halos) item.halo = &*clip.glow();
            items.insert(clip.glow()->inner ? items.end() : items.begin() + first, halos.begin(),
                         halos.end());
        }
    }

    std::vector<DisplayItem> items;

private:
    /// A tap mark says that a tap there does something.
    bool keepsItsPromise(Point point) {
        if (!taps_) taps_.emplace(top_);
        return taps_->controlAt(point) != nullptr;
    }

    Clip& top_;
    std::optional<TapMap> taps_;  ///< Read when the first mark is met.
};

}  // namespace

std::vector<DisplayItem> displayList(Clip& top, const Matrix& toScreen) {
    Collector collector(top);
    collector.collect(top, {.toScreen = toScreen});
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
