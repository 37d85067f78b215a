// The visible part of a tree of clips, flattened into what has to be laid down, from the bottom up.
#pragma once

#include <vector>

#include "clip/clip.h"

namespace harlowmere {

/// A picture or a text field, or the light that a glow puts behind one.
struct DisplayItem {
    const Picture* picture = nullptr;
    const TextField* field = nullptr;
    Matrix toScreen;
    double alpha = 1;
    bool mobile = false;  ///< It belongs to a clip that has moved, and may well move again.
    const Glow* halo = nullptr;
};

/// Valid until the clips change.
std::vector<DisplayItem> displayList(const Clip& top, const Matrix& toScreen);

}  // namespace harlowmere
