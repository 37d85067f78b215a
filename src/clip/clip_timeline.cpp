// Frames, frame scripts, playing, delays and tweens of a clip.
#include <algorithm>
#include <utility>

#include "clip/clip.h"
#include "clip/stage.h"

namespace harlowmere {
namespace {

constexpr Duration playedFrameTime = 125ms;

}  // namespace

// Stops before showing: the new frame's script may call gotoAndPlay(), and a later stop() would
// cancel that.
void Clip::gotoAndStop(int frame) {
    stop();
    show(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    const auto& frames = symbol().frames;
    const auto found = std::ranges::find(frames, label, &Frame::label);
    if (found == frames.end()) {
        // An unknown label returns before stop(), so a clip that was playing plays on.
        stage_.fault(path() + " has no frame labelled " + std::string(label));
        return;
    }
    gotoAndStop(static_cast<int>(found - frames.begin()) + 1);
}

void Clip::gotoAndPlay(int frame) {
    stop();
    // The timer is set before show(), so that the frame's script can cancel it with stop(). Each
    // tick calls gotoAndPlay() again, which sets the next one; of 3 frames, 2 leads to 3, and 3 %
    // 3 + 1 leads back to 1. The weak pointer keeps the timer from prolonging the clip's life, and
    // playing ends once a tick finds it off the display.
    playTimer_ = stage_.scheduler().after(playedFrameTime, [self = weak_from_this()] {
        const auto clip = self.lock();
        if (clip && clip->onDisplay()) clip->gotoAndPlay(clip->frame_ % clip->totalFrames() + 1);
    });
    show(frame);
}

void Clip::stop() {
    if (playTimer_) stage_.scheduler().cancel(std::exchange(playTimer_, 0));
}

void Clip::show(int frame) {
    if (frame == frame_) return;
    if (frame < 1 || frame > totalFrames()) {
        stage_.fault(path() + " has no frame " + std::to_string(frame));
        return;
    }
    frame_ = frame;
    placeChildren();
    repaint();
    // Before the clip has started, only the children change; start() enters whichever frame is
    // current by then.
    if (started_) enterFrame();
}

void Clip::placeChildren() {
    // A child whose placement is also in the new frame is carried over with its state, matched by
    // the placement's address. Moving it out leaves a null in `before`, hence the null checks. Of
    // the rest, those from the art are released and those added by code go back on top in their
    // old order.
    std::vector<std::shared_ptr<Clip>> before = std::exchange(children_, {});
    for (const auto& layer : shownFrame().layers) {
        const auto* placement = std::get_if<const Placement*>(&layer);
        if (!placement) continue;
        const auto kept =
            std::ranges::find_if(before, [&](const auto& c) { return c && c->source_ == *placement; });
        children_.push_back(kept != before.end() ? std::move(*kept)
                                                 : std::make_shared<Clip>(stage_, **placement));
        children_.back()->source_ = *placement;
        children_.back()->parent_ = this;
    }
    for (auto& rest : before) {
        if (!rest) continue;
        if (rest->source_) {
            release(std::move(rest));
        } else {
            children_.push_back(std::move(rest));
        }
    }
}

void Clip::start() {
    // Marked as started before anything runs, so a script that leads back here cannot start the
    // clip twice.
    if (std::exchange(started_, true)) return;
    enterFrame();
    for (Clip* around = parent(); around; around = around->parent()) around->adopt(*this);
}

void Clip::enterFrame() {
    // If this is entry 3 and a child's script moves the clip to another frame, the nested call
    // makes the count 4, and this call gives up without running a script.
    const int entry = ++framesEntered_;
    for (const auto& each : std::vector(children_)) {
        each->start();
        // A child's script may have sent this clip elsewhere, and that frame has then had its turn.
        if (entry != framesEntered_) return;
    }
    runFrameScript();
}

void Clip::runFrameScript() {
    const auto found = scripts_.find(frame_);
    if (found == scripts_.end()) return;
    const Task script = found->second;  // A copy, since a script may replace itself.
    script();
}

void Clip::after(Duration delay, IfRemoved ifRemoved, Task task) {
    // Owning pointers to this clip and those around it, former parents included, keep plain
    // references in the task valid until it has run. The first entry is this clip, which is the
    // one tested for being on display.
    std::vector<std::shared_ptr<Clip>> lineage;
    for (Clip* each = this; each; each = each->parent()) lineage.push_back(each->shared_from_this());
    stage_.scheduler().after(delay, [lineage = std::move(lineage), ifRemoved, task = std::move(task)] {
        if (ifRemoved == IfRemoved::runAnyway || lineage.front()->onDisplay()) task();
    });
}

void Clip::tween(Tween tween) {
    stage_.tweens().start(*this, std::move(tween), stage_.scheduler().now());
}

}  // namespace harlowmere
