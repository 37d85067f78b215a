#include "platform/paint/display_list.h"

namespace harlowmere {
namespace {

void collect(const Clip& clip, const Matrix& parentToScreen, double alpha, std::vector<DisplayItem>& items) {
    alpha *= clip.alpha();
    if (!clip.visible() || alpha <= 0) return;
    Matrix toScreen = parentToScreen * clip.matrix();
    if (clip.displaced()) {
        // Moving by whole pixels lets a sliding clip keep its sprites.
        toScreen.tx = std::round(toScreen.tx);
        toScreen.ty = std::round(toScreen.ty);
    }

    const auto first = static_cast<std::ptrdiff_t>(items.size());
    if (!clip.text().empty())
        items.push_back({.field = &*clip.field(), .toScreen = toScreen, .alpha = alpha});
    clip.forEachLayer(
        [&](const Picture& picture) {
            items.push_back({.picture = &picture, .toScreen = toScreen, .alpha = alpha});
        },
        [&](const Clip& child) { collect(child, toScreen, alpha, items); });

    if (clip.glow()) {
        std::vector<DisplayItem> halos(items.begin() + first, items.end());
        for (DisplayItem& item : halos) item.halo = &*clip.glow();
        items.insert(items.begin() + first, halos.begin(), halos.end());
    }
}

}  // namespace

std::vector<DisplayItem> displayList(const Clip& top, const Matrix& toScreen) {
    std::vector<DisplayItem> items;
    collect(top, toScreen, 1, items);
    return items;
}

}  // namespace harlowmere
