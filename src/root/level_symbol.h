// Where a level's art is, for the level itself and for the shell, which draws its first view ahead.
#pragma once

#include <string>

namespace harlowmere {

/// The symbol whose frames are the level's views. A level starts on its first frame.
inline std::string levelSymbol(int number) {
    return "level" + std::to_string(number) + "/views.svg#level";
}

}  // namespace harlowmere
