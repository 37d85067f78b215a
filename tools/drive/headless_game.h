// The whole game without a window: the real art, shell and levels, on a clock that moves only on `wait`,
// over services that record what they are asked.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "clip/services.h"
#include "clip/stage.h"
#include "platform/art/art_library.h"
#include "platform/embedded_assets.h"
#include "platform/file_store.h"
#include "platform/house_adverts.h"
#include "root/root_view.h"

namespace harlowmere {

class Level;
class Mainclass;

/// The assets with their symbols. Any number of games on one thread can share them.
struct GameArt {
    explicit GameArt(std::span<const AssetFile> files = embeddedFiles()) : assets(files) {}

    AssetTable assets;
    ArtLibrary library{assets};
};

struct RecordingApplication final : Application {
    Progress loadingProgress() const override { return progress; }
    void enterFullScreen() override { fullScreen = true; }
    void keepAwake() override { awake = true; }
    void openPage(std::string_view address) override { pages.emplace_back(address); }
    void quit() override { hasQuit = true; }

    Progress progress;
    bool fullScreen = false;
    bool awake = false;
    bool hasQuit = false;
    std::vector<std::string> pages;
};

struct RecordingSound final : Sound {
    void loop(std::string_view asset) override { playing = asset; }
    void stopAll() override { playing.clear(); }

    std::string playing;  ///< Empty in silence.
};

/// Shows the banner, and only counts the interstitials.
struct CountingAdverts final : HouseAdverts {
    using HouseAdverts::HouseAdverts;
    bool interstitialReady() override {
        ++requests;
        return HouseAdverts::interstitialReady();
    }
    void showInterstitial() override {
        ++shown;
        loadInterstitial("");
    }

    int requests = 0;
    int shown = 0;
};

struct GameOptions {
    std::uint32_t seed = 1;
    std::filesystem::path storeFolder;  ///< With none, the store starts empty and is not kept.
    /// In place of the real levels.
    std::function<std::shared_ptr<Clip>(Stage&, int number, std::shared_ptr<RootView>)> levels;
};

class HeadlessGame {
public:
    explicit HeadlessGame(GameArt& art, const GameOptions& options = {});

    Mainclass& root() const { return *root_; }
    /// The root's label.
    const std::string& screen() const;
    /// The level on display, or null.
    Level* level() const;
    void wait(Duration time) { stage.advance(time); }
    /// Plays from the loading screen, the title screen or the level page to the start of that level, by
    /// real taps. False if a tap on the way could not be made.
    bool startLevel(int number);

    RecordingApplication application;
    RecordingSound sound;
    FileStore store;
    Stage stage;
    CountingAdverts adverts{stage};

private:
    std::shared_ptr<Mainclass> root_;
};

}  // namespace harlowmere
