/*
 * Measures the background music straight from the samples in its WAV bytes: length, loudness, and
 * how the end meets the start.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "support/shared_art.h"

namespace harlowmere {
namespace {

TEST(Music, IsLongAudibleUnclippedAndLoopsWithoutAClickOrAGap) {
    constexpr std::size_t header = 44;
    constexpr std::size_t samplesPerSecond = std::size_t{2} * 44100;
    const std::string_view wav = sharedArt().assets.bytes("music/bgSound.wav").value();
    std::vector<std::int16_t> samples((wav.size() - header) / 2);
    std::memcpy(samples.data(), wav.data() + header, samples.size() * 2);
    const auto peak = [](std::span<const std::int16_t> part) {
        // Negating in int keeps a sample of -32768 from overflowing, as it has no positive
        // counterpart in 16 bits.
        return std::max<int>(std::ranges::max(part), -std::ranges::min(part));
    };

    ASSERT_GE(samples.size(), 45 * samplesPerSecond);
    EXPECT_THAT(peak(samples), testing::AllOf(testing::Gt(10'000), testing::Lt(30'000)));
    // A fiftieth of a second is 1764 samples over both channels, so silence at either end shows up
    // as a gap.
    EXPECT_GT(peak(std::span(samples).first(samplesPerSecond / 50)), 200);
    EXPECT_GT(peak(std::span(samples).last(samplesPerSecond / 50)), 200);
    for (const std::size_t channel : {0U, 1U})
        EXPECT_NEAR(samples[channel], samples[samples.size() - 2 + channel], 300);
}

}  // namespace
}  // namespace harlowmere
