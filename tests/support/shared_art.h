#pragma once

#include "drive/headless_game.h"

namespace harlowmere {

/// The built-in art, read once for all the tests of a program.
inline GameArt& sharedArt() {
    static GameArt art;
    return art;
}

}  // namespace harlowmere
