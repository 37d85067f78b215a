// What the game asks of the machine it runs on. Every call returns at once and reports no failure.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harlowmere {

/// The files that travel with the game, by paths such as "lang/EN.txt" and "level1/room.svg".
class Assets {
public:
    virtual ~Assets() = default;
    /// Valid for as long as this object is.
    virtual std::optional<std::string_view> bytes(std::string_view path) const = 0;
    virtual std::vector<std::string> paths() const = 0;
};

/// Values kept between runs. A value of another type than the one asked for counts as absent.
class Store {
public:
    virtual ~Store() = default;
    virtual std::optional<std::int64_t> integer(const std::string& key) const = 0;
    virtual std::optional<std::string> text(const std::string& key) const = 0;
    virtual void setInteger(const std::string& key, std::int64_t value) = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    virtual void flush() = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;
    /// 320 by 50, at the bottom centre.
    virtual void showBanner(std::string_view unit) = 0;
    virtual bool interstitialReady() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadInterstitial(std::string_view unit) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    /// Loops the asset from its beginning, in place of whatever was playing.
    virtual void loop(std::string_view asset) = 0;
    virtual void stopAll() = 0;
};

class Application {
public:
    struct Progress {
        std::int64_t bytesLoaded = 0;
        std::int64_t bytesTotal = 0;
    };

    virtual ~Application() = default;
    virtual Progress loadingProgress() const = 0;
    /// Stretches the stage over the whole screen.
    virtual void enterFullScreen() = 0;
    virtual void keepAwake() = 0;
    /// Opens the address in the system browser.
    virtual void openPage(std::string_view address) = 0;
    virtual void quit() = 0;
};

/// Uniform in [0, 1).
using Random = std::function<double()>;

struct Services {
    const Assets& assets;
    Application& application;
    Sound& sound;
    Store& store;
    AdvertService& adverts;
};

}  // namespace harlowmere
