/*
 * Paces the loading clip: each frame loadSwf moves loadedval_ at most one step towards the real
 * percentage, so the count takes at least 100 frames however fast the bytes arrive.
 */
#include "shell/preloader_class.h"

#include <cmath>

namespace harlowmere {
namespace {

constexpr int complete = 100;

long percentage(Application::Progress progress) {
    // A total of zero counts as loaded, since it can't be a divisor.
    if (progress.bytesTotal <= 0) return complete;
    return std::lround(complete * static_cast<double>(progress.bytesLoaded) /
                       static_cast<double>(progress.bytesTotal));
}

}  // namespace

PreloaderClass::PreloaderClass(Clip& clip, const Application& application, Task loadCompleteFun)
    : clip_(clip), application_(application), loadCompleteFun_(std::move(loadCompleteFun)) {
    clip.child("_mc").gotoAndPlay(1);
    clip.on(EventType::enterFrame, "loadSwf", [this](const Event&) { loadSwf(); });
}

void PreloaderClass::loadSwf() {
    if (percentage(application_.loadingProgress()) > loadedval_) ++loadedval_;
    if (loadedval_ < complete) return;
    // Removed first, or each later frame would start another delay and repeat the callback.
    clip_.off(EventType::enterFrame, "loadSwf");
    clip_.after(1s, IfRemoved::drop, loadCompleteFun_);
}

}  // namespace harlowmere
