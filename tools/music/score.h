// Reads a score's text into notes. The head of art/music/harlowmere.score describes the notation.
#pragma once

#include "instrument.h"

#include <string>
#include <vector>

namespace music {

// Times are in bars from the start of the piece.
struct Note {
    double start = 0;
    double end = 0;
    int pitch = 0;  // in semitones; middle C is 60
    double decibels = 0;
};

struct Voice {
    const Instrument* instrument = nullptr;
    double pan = 0;  // -1 is left, 1 is right
    std::vector<Note> notes;
};

struct Score {
    double barSeconds = 0;
    int bars = 0;
    std::vector<Voice> voices;
};

// The result has a tempo and at least one note. Throws std::runtime_error, with one line that says
// where and what, if the file can't be read or breaks the notation.
Score readScore(const std::string& path);

}  // namespace music
