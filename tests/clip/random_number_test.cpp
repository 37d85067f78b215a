/*
 * Checks how random draws become a shuffled range, with fixed draws and with seeded ones.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

namespace harlowmere::randomNumber {
namespace {

using testing::ElementsAre;

TEST(GenerateRandom, DrawsTheNearestPlaceInWhatIsLeft) {
    EXPECT_THAT(generateRandom(1, 4, [] { return 0.0; }), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(generateRandom(1, 4, [] { return 0.999; }), ElementsAre(4, 3, 2, 1));
    // With four left, 0.5 of the way from place 0 to 3 is 1.5, rounded to place 2, which holds 3;
    // then place 1 of 1, 2, 4 gives 2.
    EXPECT_THAT(generateRandom(1, 4, [] { return 0.5; }), ElementsAre(3, 2, 4, 1)) << "halves go upward";
    EXPECT_THAT(generateRandom(5, 4, [] { return 0.5; }), ElementsAre());
}

TEST(GenerateRandom, ASeedGivesTheSameDealsAgain) {
    const auto source = seeded(7);
    const auto first = generateRandom(1, 16, source);
    EXPECT_EQ(first, generateRandom(1, 16, seeded(7)));
    EXPECT_NE(first, generateRandom(1, 16, source));
}

}  // namespace
}  // namespace harlowmere::randomNumber
