// The driver's command language, which docs/tools.md lists: one line in, one line of JSON out.
#pragma once

#include <memory>
#include <string>

#include "drive/headless_game.h"
#include "platform/paint/painter.h"

namespace harlowmere {

class Driver {
public:
    Driver(HeadlessGame& game, int shotWidth, int shotHeight)
        : game_(game), painter_(shotWidth, shotHeight) {}

    /// The answer always has "ok", and "error" when that is false.
    std::string answer(const std::string& line);

private:
    HeadlessGame& game_;
    Painter painter_;
};

}  // namespace harlowmere
