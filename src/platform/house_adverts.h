// An advert service with no network behind it: the game's own banner, and its own full-screen card,
// which a tap or the back key dismisses. An empty unit identifier shows nothing.
#pragma once

#include "clip/services.h"
#include "clip/stage.h"

namespace harlowmere {

class HouseAdverts : public AdvertService {
public:
    explicit HouseAdverts(Stage& stage) : stage_(stage) {}

    void showBanner(std::string_view unit) override;
    bool interstitialReady() override { return loaded_; }
    void showInterstitial() override;
    void loadInterstitial(std::string_view unit) override { loaded_ = !unit.empty(); }

private:
    Stage& stage_;
    bool loaded_ = false;
};

}  // namespace harlowmere
