// Eases display properties from where they are to where they should be.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "clip/scheduler.h"

namespace harlowmere {

class Clip;

struct Tween {
    Duration time{};  ///< None places the clip at once.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Task onComplete;
};

class Tweens {
public:
    /// Takes over the properties it names from the clip's running tweens. A tween that has lost all
    /// its properties, or whose clip has left the display, ends without completing.
    void start(Clip& clip, Tween tween, Duration now);
    void step(Duration now);
    bool running() const { return !running_.empty(); }

private:
    struct Running {
        std::weak_ptr<Clip> clip;
        Tween tween;
        Duration start;
        std::array<double, 4> from;
    };

    std::vector<Running> running_;
};

}  // namespace harlowmere
