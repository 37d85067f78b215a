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
    Matrix toTop;  ///< To the coordinates of the top clip's parent: the stage's, for the display.
    double alpha = 1;
    bool mobile = false;  ///< It belongs to a clip that has moved, and may well move again.
    const Glow* halo = nullptr;
    const Clip* clip = nullptr;  ///< Whose picture or text it is.
};

/// Valid until the clips change. A tap mark is in it only where a tap on `top` at that point reaches a
/// control, and no other control is drawn over it there.
std::vector<DisplayItem> displayList(Clip& top, const Matrix& toScreen);

/// The stage points of the tap marks in such a list.
std::vector<Point> tapMarks(const std::vector<DisplayItem>& items);

}  // namespace harlowmere
