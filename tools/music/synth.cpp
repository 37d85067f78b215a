/*
 * Adds each note to one loop that starts silent, wrapping round at its end, so that a ringing tail
 * lands on the opening. A note's bars become seconds and then frames; its tone gives one sample a
 * frame, which is shaped by attack, release and tremolo before it is panned.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace music {
namespace {

using std::numbers::pi;

constexpr double middleC = 261.6256;
constexpr double tremoloHertz = 4.7;

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

// Rises from 0 to 1 without a corner, so that no note clicks.
double ease(double progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

// A player leans on the first beat and eases off through the bar.
double stressDecibels(const Note& note) {
    const double intoBar = note.start - std::floor(note.start);
    // A note halfway through the bar gets -1.5 - 1 = -2.5 dB.
    return intoBar == 0 ? 0 : -1.5 - 2 * intoBar;
}

// An instrument's partials at one pitch. Each is a point that spirals inwards, which costs four
// multiplications a sample instead of a sine and an exponential.
class Tone {
public:
    Tone(const Instrument& instrument, int pitch) {
        const double overMiddleC = std::exp2((pitch - 60) / 12.0);
        for (std::size_t i = 0; i < partialCount; ++i) {
            const Partial& partial = instrument.partials[i];
            const double angle = 2 * pi * middleC * overMiddleC * partial.ratio / sampleRate;
            // The square root softens the effect of pitch: an octave up, the decay is 1.41 times
            // as fast, not twice.
            const double shrink = std::exp(-partial.decay * std::sqrt(overMiddleC) / sampleRate);
            // y is left at 0, and y is what is heard, so each sine starts from zero.
            x[i] = partial.level;
            turnX[i] = shrink * std::cos(angle);
            turnY[i] = shrink * std::sin(angle);
        }
    }

    double next() {
        double sum = 0;
        for (std::size_t i = 0; i < partialCount; ++i) {
            sum += y[i];
            // Held back until y is done, since y needs the old x.
            const double turned = x[i] * turnX[i] - y[i] * turnY[i];
            y[i] = x[i] * turnY[i] + y[i] * turnX[i];
            x[i] = turned;
        }
        return sum;
    }

private:
    std::array<double, partialCount> x{}, y{}, turnX{}, turnY{};
};

void play(const Note& note, const Voice& voice, double barSeconds, Sound& loop) {
    const Instrument& instrument = *voice.instrument;
    // With ringsToBarEnd, a note from 2.25 to 2.5 sounds until 3.
    const double end = instrument.ringsToBarEnd ? std::max(note.end, std::floor(note.start) + 1) : note.end;
    // The release comes on top of the written length, so the fade starts at the note's end.
    const double seconds = (end - note.start) * barSeconds + instrument.release;
    const double level = std::pow(10, (note.decibels + stressDecibels(note)) / 20);
    // The squares of the two sides add up to the same power at any pan; in the middle each side
    // gets 0.71 of the level.
    const double left = level * std::cos((voice.pan + 1) * pi / 4);
    const double right = level * std::sin((voice.pan + 1) * pi / 4);

    Tone tone(instrument, note.pitch);
    std::size_t at = framesIn(note.start * barSeconds) % loop.size();
    for (std::size_t i = 0, count = framesIn(seconds); i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        double sample = tone.next() * ease(time / instrument.attack);
        sample *= ease((seconds - time) / instrument.release);
        if (instrument.tremolo > 0) {
            // The ease brings the tremolo in over the note's first second.
            sample *= 1 + instrument.tremolo * ease(time) * std::sin(2 * pi * tremoloHertz * time);
        }
        loop[at].left += static_cast<float>(sample * left);
        loop[at].right += static_cast<float>(sample * right);
        if (++at == loop.size()) {
            at = 0;
        }
    }
}

}  // namespace

Sound perform(const Score& score) {
    Sound loop(framesIn(score.bars * score.barSeconds));
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            play(note, voice, score.barSeconds, loop);
        }
    }
    return loop;
}

}  // namespace music
