/*
 * Feeds hand-made SDL events to SdlInput and compares what listeners on a pad as large as the
 * stage write to a log. The log keeps the order of events, and an event that must be ignored shows
 * by leaving no entry.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "support/sketch.h"

namespace harlowmere {
namespace {

using testing::ElementsAre;

class Input : public testing::Test, protected Sketch {
protected:
    Input() : Sketch("<g id='pad'><rect width='1280' height='720' fill='none'/></g>") {
        using enum EventType;
        Clip& pad = show("pad");
        for (const auto& [type, name] :
             {std::pair{press, "press"}, {release, "release"}, {moveAnywhere, "move"}}) {
            pad.on(type, "log", [this, word = std::string(name)](const Event& event) {
                log.push_back(word + " " + std::to_string(static_cast<int>(event.pointer.x)) + " " +
                              std::to_string(static_cast<int>(event.pointer.y)));
            });
        }
        for (const auto& [type, name] :
             {std::pair{backKey, "back"}, {activate, "activate"}, {deactivate, "deactivate"}}) {
            pad.on(type, "log", [this, word = name](const Event&) { log.emplace_back(word); });
        }
    }

    // The window is twice as wide as the stage and just as high, so window x is halved and y
    // stays.
    void send(const SDL_Event& event) { input.handle(event, {2560, 720}); }
    void finger(Uint32 type, SDL_FingerID id, float x) {
        // SDL gives touch positions as fractions of the window: x 0.25 becomes 320 of 1280, and y
        // 0.5 becomes 360 of 720.
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = 0.5F}});
    }

    SdlInput input{stage};
    std::vector<std::string> log;
};

TEST_F(Input, OnlyTheFirstFingerCounts) {
    finger(SDL_FINGERDOWN, 7, 0.25F);
    finger(SDL_FINGERDOWN, 8, 0.75F);
    finger(SDL_FINGERMOTION, 8, 0.8F);
    finger(SDL_FINGERMOTION, 7, 0.5F);
    finger(SDL_FINGERUP, 7, 0.5F);
    // The first finger has lifted by now, yet the second doesn't take its place: it went down
    // while the first still counted.
    finger(SDL_FINGERUP, 8, 0.8F);
    EXPECT_THAT(log, ElementsAre("press 320 360", "move 640 360", "release 640 360"));
}

TEST_F(Input, TheLeftButtonOfARealMouseIsStretchedToTheStage) {
    // SDL marks mouse events that it makes out of touches with this id. Counting them would report
    // a finger's press twice.
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 2000, .y = 100}});
    EXPECT_THAT(log, ElementsAre("press 1000 100"));
}

TEST_F(Input, EscapeIsTheBackKeyAndFocusIsTheForeground) {
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_SPACE}}});
    // The first gain logs nothing, because the input already counts as being in the foreground.
    // Only a change is passed on.
    for (const Uint8 change :
         {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    EXPECT_THAT(log, ElementsAre("back", "deactivate", "activate"));
}

}  // namespace
}  // namespace harlowmere
