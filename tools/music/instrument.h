// The instruments that a score can name. Each is a handful of sine waves under one envelope.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace music {

constexpr std::size_t partialCount = 8;

struct Partial {
    double ratio = 1;  // to the note's frequency
    double level = 0;
    double decay = 0;  // a second at middle C, as an exponent; higher notes die sooner
};

struct Instrument {
    std::string_view name;
    double attack = 0;   // seconds from silence to full level
    double release = 0;  // seconds from the note's end to silence
    double tremolo = 0;  // depth, as a share of the level
    bool ringsToBarEnd = false;
    std::array<Partial, partialCount> partials;
};

// Null if there is none of that name.
const Instrument* findInstrument(std::string_view name);

}  // namespace music
