#include "platform/paint/sprite_cache.h"

#include <map>

namespace harlowmere {

std::shared_ptr<Sprite> SpriteCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return found->second.sprite;
}

std::shared_ptr<Sprite> SpriteCache::add(const std::string& key, const Rect& box) {
    return (entries_[key] = {std::make_shared<Sprite>(box), frame_}).sprite;
}

void SpriteCache::endFrame(double budgetInPixels) {
    std::map<std::uint64_t, double, std::greater<>> pixelsByFrame;
    for (const auto& [key, entry] : entries_) {
        pixelsByFrame[entry.lastUsed] += entry.sprite->box.width() * entry.sprite->box.height();
    }
    std::uint64_t oldestKept = frame_;
    for (const auto& [frame, pixels] : pixelsByFrame) {
        budgetInPixels -= pixels;
        if (budgetInPixels < 0) break;
        oldestKept = frame;
    }
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUsed < oldestKept; });
    ++frame_;
}

}  // namespace harlowmere
