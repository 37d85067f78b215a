#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <chrono>
#include <future>
#include <iostream>
#include <stdexcept>

#include "platform/cairo_support.h"
#include "platform/paint/painter.h"
#include "platform/sdl/sdl_input.h"

namespace harlowmere {
namespace {

using Clock = std::chrono::steady_clock;

bool videoDriverIs(std::string_view name) {
    return name == SDL_GetCurrentVideoDriver();
}

[[noreturn]] void failWithoutDisplay(const std::string& reason) {
    SDL_Quit();
    throw std::runtime_error("can't open a window: " + reason);
}

/// For SDL, where -1 is for ever.
int timeoutOf(std::optional<Duration> idle, Clock::duration alreadyPassed) {
    if (!idle) return -1;
    return std::max(
        0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*idle - alreadyPassed).count()));
}

}  // namespace

SdlHost::SdlHost(Progress loaded) : loaded_(loaded) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Harlowmere");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Without this, the Wayland library adds a complaint of its own to ours.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        failWithoutDisplay(std::string("no display was found (") + SDL_GetError() + ")");
    // SDL falls back on drivers that show nothing.
    if (videoDriverIs("offscreen") || videoDriverIs("dummy")) failWithoutDisplay("no display was found");
    // X11 takes finished pixels as they are, which spares loading a whole OpenGL stack.
    if (videoDriverIs("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect screen{0, 0, static_cast<int>(Stage::width), static_cast<int>(Stage::height)};
    SDL_GetDisplayBounds(0, &screen);
    window_ = SDL_CreateWindow("Escape Games - Harlowmere", screen.x, screen.y, screen.w, screen.h,
                               SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!window_) failWithoutDisplay(SDL_GetError());
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

SdlHost::~SdlHost() {
    SDL_FreeCursor(hand_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::filesystem::path SdlHost::dataFolder() {
    const Owned<char, SDL_free> folder(SDL_GetPrefPath("", "harlowmere"));
    if (folder) return folder.get();
    std::cerr << "harlowmere: progress won't be saved: " << SDL_GetError() << '\n';
    return {};
}

void SdlHost::run(Stage& stage) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    painter_ = std::make_unique<Painter>(width, height);
    // Showing the window can wait a while on the window manager, so the first picture is drawn meanwhile
    // and is laid down from the cache when the window is there.
    std::future<void> firstPicture = std::async(std::launch::async, [&] { painter_->paint(stage); });
    SDL_ShowWindow(window_);
    firstPicture.get();
    SdlInput input(stage);
    const Clock::time_point start = Clock::now();
    const auto behind = [&] {
        return std::chrono::floor<Duration>(Clock::now() - start) - stage.scheduler().now();
    };
    bool exposed = true;
    while (running_) {
        if (stage.takeChanged() || exposed) present(stage, exposed);
        exposed = false;
        SDL_Cursor* cursor = hand_ && stage.wantsHandCursor() ? hand_ : SDL_GetDefaultCursor();
        if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
        for (const std::string& fault : stage.takeFaults()) std::cerr << "harlowmere: " << fault << '\n';

        // Between slices of drawing ahead, input is only looked at, so that a tap is answered at once.
        const std::optional<Duration> idle = stage.idleTime();
        const bool drawingAhead = (!idle || *idle > Painter::restingWait) && painter_->rest(stage);
        SDL_Event event;
        bool pending = SDL_WaitEventTimeout(&event, drawingAhead ? 0 : timeoutOf(idle, behind())) != 0;
        stage.advance(behind());
        for (; pending; pending = SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) running_ = false;
            if (event.type == SDL_WINDOWEVENT) exposed = true;
            int width = 1;
            int height = 1;
            SDL_GetWindowSize(window_, &width, &height);
            input.handle(event, {1.0 * width, 1.0 * height});
        }
        // Captions are filled by delays of no length, and should be there in the first picture.
        stage.advance(Duration::zero());
    }
}

void SdlHost::present(const Stage& stage, bool whole) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    if (!painter_ || painter_->width() != screen->w || painter_->height() != screen->h) {
        painter_ = std::make_unique<Painter>(screen->w, screen->h);
        whole = true;
    }
    painter_->paint(stage);
    // Only what changed goes to the window, unless the window has lost what it showed.
    const Rect part = whole ? Rect::at(0, 0, screen->w, screen->h) : painter_->changedArea();
    if (part.empty()) return;
    const SDL_Rect area{static_cast<int>(part.left), static_cast<int>(part.top),
                        static_cast<int>(part.width()), static_cast<int>(part.height())};
    cairo_surface_t* image = painter_->image();
    const int stride = cairo_image_surface_get_stride(image);
    const auto top = static_cast<std::ptrdiff_t>(area.y);
    const auto left = static_cast<std::ptrdiff_t>(area.x);
    const unsigned char* from = cairo_image_surface_get_data(image) + top * stride + left * 4;
    unsigned char* to = static_cast<unsigned char*>(screen->pixels) + top * screen->pitch +
                        left * screen->format->BytesPerPixel;
    SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_RGB888, from, stride, screen->format->format, to,
                      screen->pitch);
    SDL_UpdateWindowSurfaceRects(window_, &area, 1);
}

void SdlHost::enterFullScreen() {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlHost::keepAwake() {
    SDL_DisableScreenSaver();
}

void SdlHost::openPage(std::string_view address) {
    if (address.empty() || SDL_OpenURL(std::string(address).c_str()) == 0) return;
    std::cerr << "harlowmere: can't open " << address << ": " << SDL_GetError() << '\n';
}

}  // namespace harlowmere
