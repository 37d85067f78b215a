#include "reverb.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace music {
namespace {

constexpr double decaySeconds = 2.6;  // to fall by 60 dB
constexpr double wetLevel = 0.2;
constexpr double brightness = 0.6;
constexpr double rumbleCut = 0.03;  // keeps what is below about 200 Hz out of the hall

// Primes, so that the echoes never fall into step.
constexpr std::array<std::size_t, 8> delayFrames{1361, 1657, 1951, 2311, 2707, 3163, 3659, 4217};

using Echoes = std::array<double, delayFrames.size()>;

// Spreads each echo over all the lines with its energy unchanged (a Hadamard transform).
void scatter(Echoes& echoes) {
    for (std::size_t stride = 1; stride < echoes.size(); stride *= 2) {
        for (std::size_t i = 0; i < echoes.size(); ++i) {
            if ((i & stride) == 0) {
                const double other = echoes[i + stride];
                echoes[i + stride] = (echoes[i] - other) * std::sqrt(0.5);
                echoes[i] = (echoes[i] + other) * std::sqrt(0.5);
            }
        }
    }
}

// Delay lines that feed one another. Even lines belong to the left, odd lines to the right.
class Hall {
public:
    Hall() {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].samples.resize(delayFrames[i]);
            lines[i].gain = std::pow(0.001, static_cast<double>(delayFrames[i]) / sampleRate / decaySeconds);
        }
    }

    Frame hear(Frame dry) {
        std::array<double, 2> input{dry.left, dry.right};
        for (std::size_t side = 0; side < input.size(); ++side) {
            input[side] -= rumble[side];
            rumble[side] += rumbleCut * input[side];
        }

        Echoes echoes;
        std::array<double, 2> wet{};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            line.softened += brightness * (line.samples[line.at] - line.softened);
            echoes[i] = line.softened * line.gain;
            wet[i % 2] += echoes[i] * wetLevel;
        }
        scatter(echoes);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            Line& line = lines[i];
            line.samples[line.at] = echoes[i] + input[i % 2];
            if (++line.at == line.samples.size()) {
                line.at = 0;
            }
        }
        return {.left = dry.left + static_cast<float>(wet[0]),
                .right = dry.right + static_cast<float>(wet[1])};
    }

private:
    struct Line {
        std::vector<double> samples;
        std::size_t at = 0;
        double gain = 0;
        double softened = 0;
    };

    std::array<Line, delayFrames.size()> lines;
    std::array<double, 2> rumble{};
};

}  // namespace

void addReverb(Sound& loop) {
    // The hall first hears the loop's end, from so far back that anything earlier is 120 dB down.
    constexpr auto leadIn = static_cast<std::size_t>(2 * decaySeconds * sampleRate);
    Hall hall;
    for (std::size_t back = leadIn; back > 0; --back) {
        hall.hear(loop[loop.size() - 1 - (back - 1) % loop.size()]);
    }
    for (Frame& frame : loop) {
        frame = hall.hear(frame);
    }
}

}  // namespace music
