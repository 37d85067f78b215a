#pragma once

#include "clip/clip.h"

namespace harlowmere {

/// Makes a check box of a clip with an empty frame, a ticked frame and a text field `label`.
class CheckBox {
public:
    explicit CheckBox(Clip& clip) : clip_(clip) {
        clip.arm(EventType::click, "toggle", [this](const Event&) { clip_.gotoAndStop(selected() ? 1 : 2); });
    }

    bool selected() const { return clip_.currentFrame() == 2; }
    TextFormat textFormat() const { return clip_.child("label").textFormat(); }
    void setTextFormat(TextFormat format) { clip_.child("label").setTextFormat(std::move(format)); }

private:
    Clip& clip_;
};

}  // namespace harlowmere
