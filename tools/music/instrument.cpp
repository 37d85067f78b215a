/*
 * Holds a fixed table of instruments, each described by its envelope times and a list of partials,
 * and looks them up by name. A field that an entry leaves out takes its default, so only the flute
 * sets a tremolo and only the harp rings to the bar's end. The first number of a partial
 * multiplies the note's frequency: for a note of 440 Hz, the celesta's 1 and 1.0015 lie 0.66 Hz
 * apart.
 */
#include "instrument.h"

namespace music {
namespace {

// Ratios a hair off a whole number beat slowly against their neighbours, which keeps a tone alive.
constexpr Instrument instruments[] = {
    {.name = "celesta",
     .attack = 0.004,
     .release = 0.6,
     .partials = {{{1, 0.8, 0.8},
                   {1.0015, 0.2, 0.6},
                   {2, 0.2, 1.5},
                   {3, 0.06, 2.4},
                   {4.01, 0.12, 3.5},
                   {5.4, 0.025, 9},
                   {6.02, 0.015, 6},
                   {8.9, 0.01, 16}}}},
    {.name = "flute",
     .attack = 0.09,
     .release = 0.22,
     .tremolo = 0.1,
     .partials = {{{1, 1, 0.1},
                   {2, 0.25, 0.15},
                   {2.003, 0.04, 0.1},
                   {3, 0.11, 0.2},
                   {4, 0.03, 0.3},
                   {5, 0.014, 0.4},
                   {6, 0.005, 0.5},
                   {7, 0.002, 0.6}}}},
    {.name = "harp",
     .attack = 0.005,
     .release = 0.5,
     .ringsToBarEnd = true,
     .partials = {{{1, 0.85, 1.5},
                   {2.0005, 0.45, 2.2},
                   {3.002, 0.22, 3.2},
                   {4.004, 0.1, 4.5},
                   {5.007, 0.05, 6},
                   {6.012, 0.035, 8},
                   {7.02, 0.02, 10},
                   {8.03, 0.012, 13}}}},
    {.name = "strings",
     .attack = 0.7,
     .release = 0.7,
     .partials = {{{1, 0.8},
                   {1.003, 0.2},
                   {1.997, 0.28},
                   {2.003, 0.16},
                   {2.996, 0.1},
                   {3.005, 0.14},
                   {4.002, 0.07},
                   {4.997, 0.035}}}},
    // Strong overtones carry the line on speakers too small for its fundamental.
    {.name = "bass",
     .attack = 0.07,
     .release = 0.3,
     .partials = {{{1, 0.9, 0.6}, {2, 0.5, 0.7}, {3, 0.22, 1}, {4, 0.1, 1.4}, {5, 0.04, 2}, {6, 0.02, 2.6}}}},
};

}  // namespace

// The name must match exactly, including case, and an unknown one gives null, so callers have to
// check. The pointer leads into the constant table, so it stays valid for the whole run and must
// not be freed.
const Instrument* findInstrument(std::string_view name) {
    for (const Instrument& instrument : instruments) {
        if (instrument.name == name) {
            return &instrument;
        }
    }
    return nullptr;
}

}  // namespace music
