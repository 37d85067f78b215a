/*
 * Translates SDL's mouse, touch, key and window events into pointer calls and events on the stage.
 * Mouse and touch share one pointer: while finger_ holds a finger, the mouse and other fingers are
 * ignored. Losing the focus or going to the background clears it.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <utility>

namespace harlowmere {

void SdlInput::handle(const SDL_Event& event, Point windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleMouse(event, windowSize); break;
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: handleFinger(event); break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // A held key repeats, but only its first press counts.
            if (!event.key.repeat && (key == SDLK_ESCAPE || key == SDLK_AC_BACK))
                stage_.send(EventType::backKey);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
        default: break;
    }
}

void SdlInput::handleMouse(const SDL_Event& event, Point windowSize) {
    // Aims at the middle of the pixel: in a window 100 wide, x = 0 lands at 0.5% of the stage's
    // width and x = 99 at 99.5%.
    const auto onStage = [&](int x, int y) {
        return Point{(x + 0.5) * Stage::width / windowSize.x, (y + 0.5) * Stage::height / windowSize.y};
    };
    if (finger_) return;
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            stage_.pointerMove(onStage(event.motion.x, event.motion.y));
        return;
    }
    // SDL can also report a touch as a mouse event. handleFinger() deals with touches, so taking
    // these too would press twice.
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        stage_.pointerDown(onStage(event.button.x, event.button.y));
    } else {
        stage_.pointerUp(onStage(event.button.x, event.button.y));
    }
}

void SdlInput::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives touches as fractions of the window, from 0 to 1, so its size isn't needed.
    const Point point{touch.x * Stage::width, touch.y * Stage::height};
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // The first finger down owns the pointer until it lifts. A second one fails this test, and its
    // moves and lifting match no branch below.
    if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = touch.fingerId;
        stage_.pointerDown(point);
    } else if (event.type == SDL_FINGERMOTION && finger_ == touch.fingerId) {
        stage_.pointerMove(point);
    } else if (event.type == SDL_FINGERUP && finger_ == touch.fingerId) {
        finger_.reset();
        stage_.pointerUp(point);
    }
}

void SdlInput::setActive(bool active) {
    // Focus and foreground events can both report the same change; the stage hears of it once.
    if (std::exchange(active_, active) == active) return;
    // Left set, it would shut out the mouse and any new finger.
    finger_.reset();  // Its lifting may never be reported.
    stage_.send(active ? EventType::activate : EventType::deactivate);
}

}  // namespace harlowmere
