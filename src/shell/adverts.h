#pragma once

#include "clip/services.h"
#include "shell/settings.h"

namespace harlowmere {

/// Shows the interstitial if one is loaded, and otherwise loads one for next time.
inline void interAdFun(AdvertService& adverts) {
    if (adverts.interstitialReady()) {
        adverts.showInterstitial();
    } else {
        adverts.loadInterstitial(settings::fullID);
    }
}

}  // namespace harlowmere
