#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace harlowmere::randomNumber {

/// Each integer from `lo` to `hi` once, in the order that `random`, uniform in [0, 1), draws them.
std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& random);

/// A source for `generateRandom` that gives the same numbers for the same seed on every machine.
std::function<double()> seeded(std::uint32_t seed);

}  // namespace harlowmere::randomNumber
