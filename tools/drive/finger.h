// Finds where a finger reaches a clip, by the game's own hit regions, and taps there.
//
// A path is instance names joined by dots. It matches the end of a clip's full path; among several
// matches, the topmost that can be reached.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "clip/stage.h"

namespace harlowmere {

/// The side of the free square that every control should offer, in stage pixels.
constexpr int fingerSize = 64;

/// The largest square in which every tap reaches a clip.
struct Reach {
    Clip* clip = nullptr;
    Point centre;
    int size = 0;
};

class Finger {
public:
    /// Tries the stage at points `pitch` pixels apart; a coarser pitch is quicker and less exact.
    explicit Finger(Stage& stage, int pitch = 2) : stage_(stage), pitch_(pitch) {}

    /// Reachable or not, the topmost first.
    std::vector<Clip*> matches(std::string_view path) const;
    std::optional<Reach> reach(std::string_view path) const;
    /// Every clip with a listener that can be reached.
    std::vector<Reach> controls() const;
    /// The stage points of the tap marks that the painter shows.
    std::vector<Point> marks() const;

    /// False if the clip is absent, hidden or covered.
    bool tap(std::string_view path) const;
    void tap(Point point) const;

private:
    Stage& stage_;
    int pitch_;
};

}  // namespace harlowmere
