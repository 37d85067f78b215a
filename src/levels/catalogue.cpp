/*
 * Maps a level number to the function that makes that level, and hands it the stage, the root view
 * and the source of chance.
 */
#include "levels/catalogue.h"

#include <array>

#include "levels/level1/level1.h"
#include "levels/level2_3/level2.h"
#include "levels/level2_3/level3.h"
#include "levels/level4_7/level4.h"
#include "levels/level4_7/level5.h"
#include "levels/level4_7/level6.h"
#include "levels/level4_7/level7.h"
#include "levels/level8_9/level8.h"
#include "levels/level8_9/level9.h"

namespace harlowmere {

LevelFactory levelFactory(Stage& stage, Random random) {
    static constexpr std::array makers{level1::make, level2::make, level3::make, level4::make, level5::make,
                                       level6::make, level7::make, level8::make, level9::make};
    // The stage is held by reference, so it must outlive the factory.
    return [&stage, random = std::move(random)](int number, std::shared_ptr<RootView> root) {
        // Level 1 is at index 0. For a number outside 1 to 9, `at` throws.
        const auto make = makers.at(static_cast<std::size_t>(number - 1));
        return make({.stage = stage, .root = std::move(root), .random = random});
    };
}

}  // namespace harlowmere
