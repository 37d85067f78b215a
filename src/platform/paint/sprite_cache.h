// Finished pictures at the size they have on screen, within a fixed budget.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cairo_support.h"

namespace harlowmere {

struct Patch {
    Rect box;  ///< In whole pixels from the sprite's anchor.
    Surface surface;

    /// Makes the surface, and a context on it whose origin is the anchor.
    Context begin();
    /// Gives up its transparent margins. A patch that is all transparent is left empty, with no surface.
    void trim();
};

/// The part of a picture within `box`. Patches lie only where something is drawn.
struct Sprite {
    Rect box;
    std::vector<Patch> patches;
    std::uint64_t serial = 0;  ///< Never shared by two sprites of one cache, so it tells them apart.
};

class SpriteCache {
public:
    /// Null if there is none.
    std::shared_ptr<Sprite> find(const std::string& key);
    /// A sprite with no patches yet, in the cache.
    std::shared_ptr<Sprite> add(const std::string& key, const Rect& box) { return put(key, make(box)); }
    /// A sprite with no patches yet, to be put in the cache when it is drawn.
    std::shared_ptr<Sprite> make(const Rect& box);
    std::shared_ptr<Sprite> put(const std::string& key, std::shared_ptr<Sprite> sprite);
    /// Forgets the sprites longest unused until the rest fit the budget. Those of this frame always stay.
    /// Returns the pixels forgotten.
    double endFrame(double budgetInPixels);

private:
    struct Entry {
        std::shared_ptr<Sprite> sprite;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::string, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t made_ = 0;
};

}  // namespace harlowmere
