/*
 * Works out where on the stage a tap would reach a given clip, and sends taps there. Finger first
 * gathers clips whose path ends in the wanted names, then builds a ReachMap, a grid that records
 * which hit region lies on top at each cell. The map looks for the largest square of cells that
 * lead to the clip, and its centre becomes the place to tap. A map is a snapshot of the display,
 * so each query builds a new one and shares it among the clips of that query.
 */
#include "drive/finger.h"

#include <algorithm>
#include <set>

#include "clip/hit_test.h"
#include "platform/paint/display_list.h"

namespace harlowmere {
namespace {

// Expects the first edge to be horizontal. A box that starts with a vertical edge is turned down,
// which costs only time, as its cells are then tested one by one.
bool isUprightBox(const Polygon& p) {
    return p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
}

/// The topmost hit region at each point of a grid over the stage.
class ReachMap {
public:
    ReachMap(const Stage& stage, int pitch)
        : pitch_(pitch),
          regions_(hitRegions(stage.display())),
          columns_(static_cast<int>(Stage::width) / pitch),
          cells_(static_cast<std::size_t>(columns_ * (static_cast<int>(Stage::height) / pitch)), none) {
        for (std::size_t i = 0; i < regions_.size(); ++i) {
            const Polygon& outline = regions_[i].outline;
            const Span span = spanOf(Rect::around(outline));
            const bool box = isUprightBox(outline);
            for (int y = span.top; y < span.bottom; ++y) {
                std::size_t* row = cells_.data() + static_cast<std::ptrdiff_t>(y) * columns_;
                for (int x = span.left; x < span.right; ++x) {
                    // Regions come from the bottom up, so a later one overwrites those beneath it.
                    if (box || contains(outline, {(x + 0.5) * pitch, (y + 0.5) * pitch})) row[x] = i;
                }
            }
        }
    }

    /// Prefers a place where no other listener inside the clip answers first.
    std::optional<Reach> reach(Clip& clip) const {
        const auto direct = largestSquare(clip, true);
        return direct ? direct : largestSquare(clip, false);
    }

    /// The listeners that have any region at all, from the bottom up.
    std::vector<Clip*> listeners() const {
        std::vector<Clip*> found;
        std::set<Clip*> seen;
        for (const HitRegion& region : regions_) {
            // The walk stops at a clip already seen, because the walk that first met it went on
            // through its parents. This also keeps a clip from being listed twice.
            for (Clip* clip = region.target; clip && seen.insert(clip).second; clip = clip->parent()) {
                if (clip->listensToPointer()) found.push_back(clip);
            }
        }
        return found;
    }

private:
    struct Span {
        int left, top, right, bottom;
    };

    static constexpr std::size_t none = ~std::size_t();

    Span spanOf(const Rect& box) const {
        const auto cell = [this](double value, double limit) {
            // Gives the first cell whose centre is at or beyond the value. With a pitch of 2, a
            // box from 5 to 9 gives 2 and 4, so cells 2 and 3 are covered, with centres at 5 and
            // 7.
            return static_cast<int>(std::ceil(std::clamp(value, 0.0, limit) / pitch_ - 0.5));
        };
        return {cell(box.left, Stage::width), cell(box.top, Stage::height), cell(box.right, Stage::width),
                cell(box.bottom, Stage::height)};
    }

    // Climbs from the region's target to the clip. With directOnly, a listener met below the clip
    // rules the region out, but the clip's own listener does not.
    static bool leadsTo(const Clip* target, const Clip& clip, bool directOnly) {
        for (; target && target != &clip; target = target->parent()) {
            if (directOnly && target->listensToPointer()) return false;
        }
        return target != nullptr;
    }

    std::optional<Reach> largestSquare(Clip& clip, bool directOnly) const {
        std::vector<char> leads(regions_.size());
        Rect box;
        for (std::size_t i = 0; i < regions_.size(); ++i) {
            leads[i] = leadsTo(regions_[i].target, clip, directOnly) ? 1 : 0;
            if (leads[i]) box = box.united(Rect::around(regions_[i].outline));
        }
        const Span span = spanOf(box);
        // sides[x + 1] is the side of the largest square whose bottom right cell is x on this row.
        std::vector<int> sides(static_cast<std::size_t>(columns_) + 1);
        int best = 0;
        std::vector<Point> centres;
        for (int y = span.top; y < span.bottom; ++y) {
            const std::size_t* row = cells_.data() + static_cast<std::ptrdiff_t>(y) * columns_;
            int diagonal = 0;
            for (int x = span.left; x < span.right; ++x) {
                int* side = sides.data() + x + 1;
                // A square ending here can be one cell larger than the smallest of those ending
                // above, to the left and diagonally between. The array still holds the previous
                // row from x on, so the old value is kept as the next cell's diagonal before being
                // overwritten.
                const int above = *side;
                *side = row[x] != none && leads[row[x]] ? std::min({above, diagonal, side[-1]}) + 1 : 0;
                diagonal = above;
                if (*side > best) centres.clear();
                best = std::max(best, *side);
                // The square's bottom right cell is x, so with a pitch of 2, x = 5 and a side of
                // 3, it spans pixels 6 to 12 and its centre is 9.
                if (*side == best && best > 0)
                    centres.push_back({(x + 1 - best / 2.0) * pitch_, (y + 1 - best / 2.0) * pitch_});
            }
        }
        if (centres.empty()) return std::nullopt;
        // Equal squares were collected row by row, so taking the middle one lands near the middle
        // of a long, narrow control, not at its end.
        return Reach{.clip = &clip, .centre = centres[centres.size() / 2], .size = best * pitch_};
    }

    int pitch_;
    std::vector<HitRegion> regions_;
    int columns_;
    std::vector<std::size_t> cells_;
};

// Compares names from the last one backwards while climbing the parents: for "a.b" the clip must
// be named b and its parent a. An unnamed clip on the way ends the match.
bool endsWithPath(const Clip* clip, std::string_view path) {
    for (; clip; clip = clip->parent()) {
        const std::size_t dot = path.rfind('.');
        if (clip->name().empty() || clip->name() != path.substr(dot + 1)) return false;
        if (dot == std::string_view::npos) return true;
        path = path.substr(0, dot);
    }
    return false;
}

// Goes through the children backwards, and into each child before testing the child itself, which
// puts the topmost matches first. The holder that the search starts from is not tested.
void collectMatches(const Clip& holder, std::string_view path, std::vector<Clip*>& found) {
    for (auto clip = holder.children().rbegin(); clip != holder.children().rend(); ++clip) {
        collectMatches(**clip, path, found);
        if (endsWithPath(clip->get(), path)) found.push_back(clip->get());
    }
}

}  // namespace

std::vector<Clip*> Finger::matches(std::string_view path) const {
    std::vector<Clip*> found;
    collectMatches(stage_.display(), path, found);
    return found;
}

std::optional<Reach> Finger::reach(std::string_view path) const {
    const std::vector<Clip*> clips = matches(path);
    if (clips.empty()) return std::nullopt;
    const ReachMap map(stage_, pitch_);
    for (Clip* clip : clips) {
        if (const auto found = map.reach(*clip)) return found;
    }
    return std::nullopt;
}

std::vector<Reach> Finger::controls() const {
    const ReachMap map(stage_, pitch_);
    std::vector<Reach> found;
    for (Clip* clip : map.listeners()) {
        if (const auto place = map.reach(*clip)) found.push_back(*place);
    }
    return found;
}

std::vector<Point> Finger::marks() const {
    std::vector<Point> onStage;
    for (const Point mark : tapMarks(displayList(stage_.display(), Matrix()))) {
        if (mark.x >= 0 && mark.y >= 0 && mark.x < Stage::width && mark.y < Stage::height)
            onStage.push_back(mark);
    }
    return onStage;
}

bool Finger::tap(std::string_view path) const {
    const auto place = reach(path);
    if (place) tap(place->centre);
    return place.has_value();
}

void Finger::tap(Point point) const {
    stage_.pointerDown(point);
    stage_.pointerUp(point);
    // Moves no time on, but lets delays of zero length that the tap started run before the caller
    // looks.
    stage_.advance(Duration::zero());
}

}  // namespace harlowmere
