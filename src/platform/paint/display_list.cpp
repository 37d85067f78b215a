#include "platform/paint/display_list.h"

namespace harlowmere {
namespace {

/// `shared` has what the clip inherits from its parent.
void collect(const Clip& clip, DisplayItem shared, std::vector<DisplayItem>& items) {
    shared.alpha *= clip.alpha();
    if (!clip.visible() || shared.alpha <= 0) return;
    shared.toScreen = shared.toScreen * clip.matrix();
    if (clip.displaced()) {
        // Moving by whole pixels lets a sliding clip keep its sprites.
        shared.toScreen.tx = std::round(shared.toScreen.tx);
        shared.toScreen.ty = std::round(shared.toScreen.ty);
        shared.mobile = true;
    }

    const auto first = static_cast<std::ptrdiff_t>(items.size());
    if (!clip.text().empty()) items.emplace_back(shared).field = &*clip.field();
    clip.forEachLayer([&](const Picture& picture) { items.emplace_back(shared).picture = &picture; },
                      [&](const Clip& child) { collect(child, shared, items); });

    if (clip.glow()) {
        std::vector<DisplayItem> halos(items.begin() + first, items.end());
        for (DisplayItem& item : halos) item.halo = &*clip.glow();
        items.insert(clip.glow()->inner ? items.end() : items.begin() + first, halos.begin(), halos.end());
    }
}

}  // namespace

std::vector<DisplayItem> displayList(const Clip& top, const Matrix& toScreen) {
    std::vector<DisplayItem> items;
    collect(top, {.toScreen = toScreen}, items);
    return items;
}

}  // namespace harlowmere
