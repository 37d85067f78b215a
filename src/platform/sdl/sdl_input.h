// Turns SDL's events into the stage's. Only the first finger and the left mouse button count, Escape
// stands in for the back key, and the foreground is the keyboard focus.
#pragma once

#include <cstdint>
#include <optional>

#include "clip/stage.h"

union SDL_Event;

namespace harlowmere {

class SdlInput {
public:
    explicit SdlInput(Stage& stage) : stage_(stage) {}

    /// `windowSize` is in the units of mouse events.
    void handle(const SDL_Event& event, Point windowSize);

private:
    void handleMouse(const SDL_Event& event, Point windowSize);
    void handleFinger(const SDL_Event& event);
    void setActive(bool active);

    Stage& stage_;
    std::optional<std::int64_t> finger_;
    bool active_ = true;
};

}  // namespace harlowmere
