/*
 * Shuffles a range of integers by drawing from a shrinking pool, and makes the seeded source of
 * numbers for it.
 */
#include "nature/random_number.h"

#include <cmath>
#include <memory>
#include <random>

namespace harlowmere::randomNumber {

std::vector<int> generateRandom(int lo, int hi, const std::function<double()>& random) {
    std::vector<int> pool;
    for (int value = lo; value <= hi; ++value) pool.push_back(value);
    std::vector<int> result;
    while (!pool.empty()) {
        // Scaling by size - 1 keeps the rounded index inside the pool: with 5 left and 0.9 drawn,
        // 3.6 rounds to 4, the last.
        const auto drawn = pool.begin() + std::lround(random() * static_cast<double>(pool.size() - 1));
        result.push_back(*drawn);
        pool.erase(drawn);
    }
    return result;
}

std::function<double()> seeded(std::uint32_t seed) {
    // Copies share the engine, so a replayed level gets a new deal.
    return [engine = std::make_shared<std::mt19937>(seed)] {
        // The engine gives 32 bits, so this division by 2 to the 32nd is exact and stays below 1.
        return std::ldexp(static_cast<double>((*engine)()), -32);
    };
}

}  // namespace harlowmere::randomNumber
