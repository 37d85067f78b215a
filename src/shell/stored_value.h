#pragma once

#include <optional>
#include <string>

#include "clip/services.h"

namespace harlowmere {

/// A stored number from 1 to `most`. Anything else under that key counts as absent.
inline std::optional<int> storedCount(const Store& store, const std::string& key, int most) {
    const auto value = store.integer(key);
    if (!value || *value < 1 || *value > most) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace harlowmere
