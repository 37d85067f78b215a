// harlowmere-music SCORE OUT.wav renders a score as a seamless loop. The same score gives the same file.
// On any fault it prints one line to stderr and exits with a status other than 0.
#include "reverb.h"
#include "score.h"
#include "synth.h"
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>

namespace {

constexpr float peakDecibels = -4;

void normalise(music::Sound& sound) {
    float peak = 0;
    for (const music::Frame& frame : sound) {
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    }
    const float gain = std::pow(10.0f, peakDecibels / 20) / peak;
    for (music::Frame& frame : sound) {
        frame.left *= gain;
        frame.right *= gain;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: harlowmere-music SCORE OUT.wav\n";
        return 2;
    }
    try {
        music::Sound loop = music::perform(music::readScore(argv[1]));
        music::addReverb(loop);
        normalise(loop);
        music::writeWav(loop, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "harlowmere-music: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
