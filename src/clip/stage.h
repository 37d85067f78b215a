// The display with its clock. A host feeds it input and time, and paints it when it has changed.
// Nothing here reads a real clock, so the same calls always give the same game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clip/clip.h"
#include "clip/scheduler.h"
#include "clip/tweens.h"

namespace harlowmere {

class Stage {
public:
    static constexpr double width = 1280;
    static constexpr double height = 720;
    static constexpr int framesPerSecond = 60;

    explicit Stage(Library& library);

    /// Everything that shows: `content` with `overlay` above it. All three are nameless, so they are
    /// no part of any path.
    Clip& display() const { return *display_; }
    Clip& content() const { return *display_->children().front(); }
    Clip& overlay() const { return *display_->children().back(); }

    /// A library symbol. A missing one is a fault, and shows nothing.
    const Symbol& symbol(std::string_view name);
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }

    // For the host. None of these may be called from a listener, script or timer.

    void pointerDown(Point point);
    void pointerMove(Point point);
    void pointerUp(Point point);
    /// The back key, activation and deactivation.
    void send(EventType type);
    /// Runs the timers and frames of that much time.
    void advance(Duration time);
    /// How long nothing will happen without input; nothing if that is for ever.
    std::optional<Duration> idleTime() const;
    bool wantsHandCursor() const;
    /// Whether the picture has changed since this was last asked.
    bool takeChanged();
    /// Pictures that a listener expects to show soon, to be drawn ahead of time while nothing moves. They
    /// stand apart from the display and take no input.
    std::vector<std::shared_ptr<Clip>> takeForeseen() { return std::exchange(foreseen_, {}); }

    /// For listeners: a clip of the symbol apart from the display, to be set out as what is likely to show
    /// next. Only the latest few are kept for the host.
    Clip& foresee(std::string_view symbolName);

    // Faults are disagreements between code and art. The game goes on, and a test fails.

    void fault(std::string message);
    std::vector<std::string> takeFaults();

private:
    friend class Clip;
    using Chain = std::vector<std::shared_ptr<Clip>>;  ///< A clip and those around it, innermost first.

    void invalidate() { changed_ = true; }
    void keepForThisTurn(std::shared_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }
    Clip& standIn();

    Chain chainAt(Point point) const;
    Chain hover(Point point);
    void dispatch(EventType type, const Chain& listeners, const Chain& underPointer);
    Chain everyListenerFor(EventType type) const;
    std::optional<Duration> nextFrame() const;

    Library& library_;
    const Symbol blank_;
    Scheduler scheduler_;
    Tweens tweens_;
    std::shared_ptr<Clip> display_;
    Chain removed_;
    Chain hovered_;
    Chain pressed_;
    Point pointer_{-1, -1};
    bool changed_ = true;
    std::vector<std::shared_ptr<Clip>> foreseen_;
    std::vector<std::string> faults_;
};

}  // namespace harlowmere
