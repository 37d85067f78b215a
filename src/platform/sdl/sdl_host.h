// The window and the main loop. The loop sleeps until there is input or a timer is due, and paints only
// when the stage has changed.
#pragma once

#include <filesystem>
#include <memory>

#include "clip/services.h"
#include "clip/stage.h"

struct SDL_Window;
struct SDL_Cursor;

namespace harlowmere {

class Painter;

class SdlHost final : public Application {
public:
    /// Throws `std::runtime_error` if there is no display.
    explicit SdlHost(Progress loaded);
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;
    ~SdlHost() override;

    /// Where this user's progress belongs; empty if there is no such place.
    static std::filesystem::path dataFolder();
    /// Returns when the game quits or its window is closed.
    void run(Stage& stage);

    Progress loadingProgress() const override { return loaded_; }
    void enterFullScreen() override;
    void keepAwake() override;
    void openPage(std::string_view address) override;
    void quit() override { running_ = false; }

private:
    /// Paints, and hands the window what changed, or everything.
    void present(const Stage& stage, bool whole);

    Progress loaded_;
    SDL_Window* window_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool running_ = true;
};

}  // namespace harlowmere
