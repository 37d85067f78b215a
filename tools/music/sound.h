// Sampled stereo sound, as every stage of the renderer passes it on.
#pragma once

#include <vector>

namespace music {

constexpr int sampleRate = 44100;

// Full scale is -1 to 1.
struct Frame {
    float left = 0;
    float right = 0;
};

using Sound = std::vector<Frame>;

}  // namespace music
